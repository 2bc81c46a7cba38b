#include "game/rewards/clear_data.hpp"

#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/core/game_event.hpp"
#include "game/rewards/part_choice.hpp"

void ClearData::Clear() {
    engine::Prefs::DeleteKey(PartChoice::KeyOfRunningVehicle(_spritesType));
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
}
