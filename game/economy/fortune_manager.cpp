/*
 * Keeps the wheel's turns and reset countdown in a stored record and draws the winning entry.
 * Changes to the record go through Save, which writes it and calls Load; Load is also the one
 * place that starts the countdown, so setting `second` and saving is enough to set it going.
 * Cooldown then takes off a second per tick until Reset refills the turns.
 */
#include "game/economy/fortune_manager.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/core/singleton.hpp"
#include "game/core/xml_prefs.hpp"
#include "game/economy/saturating.hpp"

FortuneManager* FortuneManager::Instance() {
    return FindSceneManager(mInstance);
}

void FortuneManager::Init() {
    data = FortunesData{playTurn, 0.0f};
    Load();
}

void FortuneManager::Load() {
    // A missing key would be answered with a record of 0 turns; the check keeps the `playTurn`
    // turns set by Init.
    if (engine::Prefs::HasKey(prefKey)) data = XmlPrefs::Get<FortunesData>(prefKey);
    if (!data) return;
    // NaN would fail the `> 0` test below and start no countdown, while infinity less one stays
    // infinite and would never end.
    if (!std::isfinite(data->second)) {
        engine::Log::Warning("FortuneManager: the stored countdown reads " +
                             engine::FormatFloat(data->second) +
                             " seconds; it starts again from the full length");
        data->second = resetMinute * 60.0f;
    }
    // Saves come while the countdown runs (every tick, a turn added); each
    // would start another loop beside it, and the time would fall faster.
    if (data->second > 0.0f && !countdown_.IsRunning() && gameObject().activeInHierarchy())
        countdown_ = StartSequence(Cooldown(1.0f));
}

void FortuneManager::Save() {
    XmlPrefs::Set(prefKey, *data);
    Load();
}

engine::Sequence FortuneManager::Cooldown(float time) {
    for (;;) {
        co_await engine::Wait::RealSeconds(time);
        // A reset while it waited has ended the countdown.
        if (!data || !(data->second > 0.0f)) co_return;
        data->second -= 1.0f;
        // Reset sets `second` to 0, so the check after the save ends the loop.
        if (data->second <= 0.0f) Reset();
        Save();
        if (!data || !(data->second > 0.0f)) co_return;
    }
}

void FortuneManager::AddTurn(int value) {
    if (!data) return;
    data->turn = AddSaturated(data->turn, value);
    Save();
}

void FortuneManager::PayTurn(int value) {
    if (!data) return;
    // Widened before negation, since negating the lowest int would overflow.
    data->turn = AddSaturated(data->turn, -static_cast<long long>(value));
    // Must come before Save, whose Load starts the countdown from this value; 5 minutes give 300
    // seconds.
    if (data->turn <= 0) data->second = resetMinute * 60.0f;
    Save();
}

void FortuneManager::Reset() {
    if (!data) return;
    data->turn = playTurn;
    data->second = 0.0f;
    Save();
    Eventon<bool>::Trigger(true);
}

void FortuneManager::FindReward() {
    if (rewards.empty()) return;
    std::size_t best = 0;
    float bestDraw = 0.0f;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const float draw = engine::Random::Range(0.0f, rewards[i].rate);
        // The first entry is accepted whatever it draws, and the strict comparison keeps the
        // earlier of two equal draws. Chances are not proportional to rates: between rates 1 and
        // 3, the first wins one time in six, not one in four.
        if (i == 0 || draw > bestDraw) {
            best = i;
            bestDraw = draw;
        }
    }
    index = static_cast<int>(best);
    Eventon<bool>::Trigger(true);
}

void FortuneManager::Reward() {
    if (!data) return;
    PayTurn(1);
    Eventon<bool>::Trigger(false);
}

FortunesData FortuneManager::GetData() const {
    return data.value_or(FortunesData{});
}

float FortuneManager::GetPercent(int entry) const {
    if (entry >= 0 && static_cast<std::size_t>(entry) < rewards.size())
        return rewards[static_cast<std::size_t>(entry)].rate;
    engine::Log::Warning("FortuneManager::GetPercent: no entry " + std::to_string(entry) + " on a wheel of " +
                         std::to_string(rewards.size()));
    return 0.0f;
}
