#include "game/screens/check_rate.hpp"

#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"

void CheckRate::OnEnabled() {
    HideWhenRated();
    // Hiding its own object has switched this watcher off already; a
    // subscription made now would outlive its switch-off.
    if (isActiveAndEnabled()) rated_ = Eventon<GameEvent>::EventStatic.Add(*this, &CheckRate::OnChange);
}

void CheckRate::OnDisabled() {
    rated_.Reset();
}

void CheckRate::OnChange(GameEvent param) {
    if (param == GameEvent::Rateus) HideWhenRated();
}

void CheckRate::HideWhenRated() {
    if (engine::Prefs::GetInt("Rateus", 0) != 1) return;
    if (engine::GameObject* object = rateObject.get()) object->SetActive(false);
}
