/*
 * Runs the wheel from the manager's data: enabling places the marker and counts the slots, and
 * Display refreshes texts and buttons at every update. StartSpin has FortuneManager draw the entry
 * first, turns its index into a number of steps, and hands over to the Spining sequence. That
 * sequence walks the marker, stores its position and only then has the manager pay, so stopping it
 * early skips both.
 */
#include "game/economy/spin_controller.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/xml_prefs.hpp"
#include "game/economy/fortune_manager.hpp"
#include "game/economy/saturating.hpp"

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->SetInteractable(on);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->SetText(std::move(value));
}

}  // namespace

void SpinController::OnEnabled() {
    LoadBoder();
    Default();
}

void SpinController::OnDisabled() {
    // A closed wheel stops where it is and pays nothing.
    StopSequence(spin_);
}

void SpinController::LoadBoder() {
    // Slot 0 is the fallback; a stored position, when one can be read, overrides it below.
    PutBoderOn(0);
    if (!engine::Prefs::HasKey(positionKey)) return;
    const auto stored = XmlPrefs::Get<BoderPosition>(positionKey);
    if (!stored) return;
    boderPosition = *stored;
    if (engine::GameObject* marker = slotBoder.get())
        marker->transform().SetPosition(
            {boderPosition.xPosition, boderPosition.yPosition, boderPosition.zPosition});
}

// Without a marker nothing is written, so a position stored earlier stays as it was.
void SpinController::SaveBoder() {
    const engine::GameObject* marker = slotBoder.get();
    if (!marker) return;
    const engine::Vector3 at = marker->transform().position();
    boderPosition = {at.x, at.y, at.z};
    XmlPrefs::Set(positionKey, boderPosition);
}

void SpinController::Default() {
    const engine::GameObject* slots = container.get();
    // The slots are counted here and not during a spin, so children added to the container later
    // count from the next enable.
    minPoint = slots ? static_cast<int>(slots->childCount()) : 0;
    SetInteractable(btnStart, false);
    SetInteractable(btnMoreTurn, false);
    if (const FortuneManager* manager = FortuneManager::Instance()) {
        if (manager->GetData().turn <= 0)
            SetInteractable(btnMoreTurn, true);
        else
            SetInteractable(btnStart, true);
    }
    SetInteractable(btnClose, true);
}

void SpinController::Display() {
    const FortuneManager* manager = FortuneManager::Instance();
    if (!manager) return;
    const FortunesData data = manager->GetData();
    if (data.turn > 0 && !IsSpinning()) SetInteractable(btnStart, true);
    SetInteractable(btnMoreTurn, data.turn <= 0);
    // Whole seconds are split by 60: 95.8 becomes 95 and shows as 1:35. At zero or below the text
    // is emptied.
    const int seconds = WholeSaturated(data.second);
    SetText(txtResetTime, data.second > 0.0f ? "Reset Minute \n" + std::to_string(seconds / 60) + ":" +
                                                   std::to_string(seconds % 60)
                                             : "");
    SetText(txtCurrentPlayTurn, "Play Turn \n" + std::to_string(data.turn));
}

void SpinController::StartSpin() {
    if (IsSpinning()) return;
    FortuneManager* manager = FortuneManager::Instance();
    if (!manager || manager->GetData().turn <= 0) return;
    const auto entries = static_cast<std::int64_t>(manager->rewards.size());
    // Each entry needs a slot to stop on; spare slots are allowed. Passing this check also means
    // minPoint is at least 1, which the modulo in Spining relies on.
    if (entries == 0 || minPoint < entries) {
        engine::Log::Warning("SpinController: a wheel of " + std::to_string(minPoint) + " slots for " +
                             std::to_string(entries) +
                             " entries cannot stop on every entry; it does not spin");
        return;
    }
    currentPoint = 0;
    currentUpdateTime = updateTime;
    manager->FindReward();
    // Bounds that give a negative count are held at 0, so the step count below cannot be driven
    // backwards by the extra rounds.
    const int rounds =
        std::max(0, engine::Random::Range(WholeSaturated(varianceRound.x), WholeSaturated(varianceRound.y)));
    // Wide bounds would take the step count past the range of int; such a
    // spin never ends in practice either way.
    const std::int64_t steps = static_cast<std::int64_t>(manager->GetNowIndex()) + minPoint +
                               static_cast<std::int64_t>(rounds) * minPoint - currentSlot;
    // With 8 slots, the marker on 6, entry 3 drawn and 2 extra rounds, the steps are 3 + 8 + 16 -
    // 6 = 21, and (6 + 21) % 8 lands on 3. The one added round keeps the count above zero when the
    // drawn slot lies behind the marker.
    targetPoint = static_cast<int>(std::min<std::int64_t>(steps, std::numeric_limits<int>::max()));
    SetInteractable(btnStart, false);
    SetInteractable(btnMoreTurn, false);
    spin_ = StartSequence(Spining());
}

// The pause also follows the last step, so the payout comes after it. At an updateTime of 0.01, 21
// steps pause for 0.02 up to 0.22 seconds, about 2.5 seconds in all.
engine::Sequence SpinController::Spining() {
    while (currentPoint < targetPoint) {
        currentUpdateTime += updateTime;
        ++currentPoint;
        currentSlot = (currentSlot + 1) % minPoint;
        PutBoderOn(currentSlot);
        co_await engine::Wait::RealSeconds(currentUpdateTime);
    }
    SaveBoder();
    if (FortuneManager* manager = FortuneManager::Instance()) {
        manager->Reward();
        // Read after the payout, so the button returns only if a turn is left; otherwise Display
        // offers more turns.
        if (manager->GetData().turn > 0) SetInteractable(btnStart, true);
    }
}

// A missing marker or container, or a slot outside the children, leaves the marker where it is.
void SpinController::PutBoderOn(int slot) {
    engine::GameObject* marker = slotBoder.get();
    const engine::GameObject* slots = container.get();
    if (!marker || !slots || slot < 0 || static_cast<std::size_t>(slot) >= slots->childCount()) return;
    marker->transform().SetPosition(slots->child(static_cast<std::size_t>(slot)).transform().position());
}

void SpinController::ShowAdVideoReward() {
    if (FortuneManager* manager = FortuneManager::Instance()) manager->Reset();
}
