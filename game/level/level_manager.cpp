/*
 * Drives the cycle of stages: a start request fixes the vehicle and stage indices, removes the old
 * stage and creates the new one after a short delay. Finishing a stage passes through the
 * interstitial, stores progress and either starts the next stage or, after the last, moves on to
 * the next vehicle. `levelCurrent` and `stageCurrent` are shared by these steps and index the
 * vehicle table directly, so they must be wrapped and clamped before a template is loaded.
 * Progress and part choices live in the preferences under keys built from the vehicle index.
 */
#include "game/level/level_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/serial/json_record.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/extension.hpp"
#include "game/level/car_stage.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace {

constexpr float kStageLoadDelay = 0.5f;
constexpr float kNextVehicleDelay = 5.0f;

}  // namespace

std::string LevelManager::StageUnlockKey(int level) {
    return "StageUnlock_" + std::to_string(level);
}

std::string LevelManager::RewardsKey(int level) {
    return "rewards_level_" + std::to_string(level);
}

void LevelManager::OnFirstUpdate() {
    if (engine::Scene* s = scene()) cameraBase = s->FindWithTag("BaseCamera");
    levelUnlock = engine::Prefs::GetInt("LevelUnlock");
    // Not wrapped here: the stored index may equal the table size, which `StageCount` and
    // `FinishStage` check for.
    levelCurrent = levelUnlock;
    stageCurrent = engine::Prefs::GetInt("StageUnlock");
}

// C++ remainders keep the sign of the dividend, hence the second step: for -1 and 3 vehicles, -1 %
// 3 is -1, adding 3 gives 2, and 2 % 3 is 2. A count of zero would divide by zero, so callers
// check for an empty table first.
int LevelManager::WrapLevel(int level, int vehicles) {
    return (level % vehicles + vehicles) % vehicles;
}

int LevelManager::StageCount() const {
    if (levelCurrent < 0 || levelCurrent >= static_cast<int>(listLevelCar.size())) return 0;
    return static_cast<int>(listLevelCar[static_cast<std::size_t>(levelCurrent)].listCarStage.size());
}

void LevelManager::PlaytLevelStage(int level, int stage) {
    StopAllSequences();
    isPlay = true;
    FadeLoading();
    if (level != -1) levelCurrent = level;
    // Read before the index wraps: the vehicle after the last one reads a key of
    // its own, so the first vehicle then starts from that (usually absent) stage.
    if (stage == -1) stage = engine::Prefs::GetInt(StageUnlockKey(levelCurrent));
    if (listLevelCar.empty()) {
        engine::Log::Error("LevelManager: the vehicle table is empty");
        return;
    }
    levelCurrent = WrapLevel(levelCurrent, static_cast<int>(listLevelCar.size()));
    // Stage 7 of a five-stage vehicle becomes 4. The inner `max` keeps the upper bound at 0 for a
    // vehicle without stages, as `clamp` needs its bounds in order.
    stageCurrent = std::clamp(stage, 0, std::max(0, StageCount() - 1));

    if (CarStage* old = tempStage.get()) engine::Destroy(old->gameObject());
    // The base camera is on during the gap for every vehicle; `LoadStageInstance` then applies the
    // rule for the one being played.
    SetBaseCamera(true);
    Extension::StartDelayAction(*this, kStageLoadDelay, [this] { LoadStageInstance(); });
    ReadCarRewards();
}

void LevelManager::LoadStageInstance() {
    // Vehicles 0, 1, 4 and 5 keep the base camera, while 2, 3, 6 and 7 hide it. This has to
    // precede `Instantiate`, because a `FixCam` in the new stage looks for an active base camera
    // when it is enabled.
    SetBaseCamera(levelCurrent % 4 == 0 || levelCurrent % 4 == 1);
    const auto& stages = listLevelCar[levelCurrent].listCarStage;
    if (stages.empty() || !stages[stageCurrent].carStage) {
        engine::Log::Error("LevelManager: vehicle " + std::to_string(levelCurrent) +
                           " has no stage template " + std::to_string(stageCurrent));
        return;
    }
    engine::GameObject& instance = stages[stageCurrent].carStage->Instantiate(&gameObject(), {0, 0, 0});
    tempStage = instance.GetComponent<CarStage>();
}

void LevelManager::ReadCarRewards() {
    const std::string key = RewardsKey(levelCurrent);
    const std::string text = engine::Prefs::GetString(key);
    // Cleared before the early return, so a vehicle with nothing stored does not inherit the
    // previous vehicle's choices.
    carRewards.clear();
    if (text.empty()) return;
    if (auto read = engine::ReadJson<std::vector<CarReward>>(text)) {
        carRewards = std::move(*read);
    } else {
        engine::Log::Warning("LevelManager: \"" + key + "\" is not a list of part choices; taken as empty");
    }
}

void LevelManager::LoadNextStage() {
    StopAllSequences();
    if (AdsManager* ads = AdsManager::Instance()) {
        // Progress is written only once the ads manager calls back, not when the interstitial is
        // requested.
        ads->ShowInterstitial([this] { FinishStage(); });
    } else {
        // The hook shows nothing and always continues; without an ads manager
        // the game still has to move on.
        FinishStage();
    }
}

void LevelManager::FinishStage() {
    // Before any play the vehicle is the stored furthest one, which may lie past
    // the table (every vehicle done): there is no stage to finish.
    if (levelCurrent < 0 || levelCurrent >= static_cast<int>(listLevelCar.size())) {
        engine::Log::Warning("LevelManager: no running vehicle " + std::to_string(levelCurrent) +
                             " to finish a stage of");
        return;
    }
    // `stageCurrent` now counts finished stages. After stage 2 of five it is 3: a stored 2 is
    // raised to 3 and play goes on there. After a replay of stage 0 with 3 stored, the store stays
    // at 3, and the -1 passed below resumes at stage 3.
    ++stageCurrent;
    const std::string stageKey = StageUnlockKey(levelCurrent);
    if (stageCurrent >= engine::Prefs::GetInt(stageKey)) engine::Prefs::SetInt(stageKey, stageCurrent);
    if (stageCurrent < StageCount()) {
        PlaytLevelStage(-1, -1);
        return;
    }
    // Only finishing the furthest vehicle unlocks another. In a table of three, finishing vehicle
    // 2 stores 3; later rounds leave that alone, since a wrapped index is at most 2.
    if (levelCurrent == engine::Prefs::GetInt("LevelUnlock"))
        engine::Prefs::SetInt("LevelUnlock", levelCurrent + 1);
    // The vehicle is done, so its next play begins at the first stage.
    engine::Prefs::SetInt(stageKey, 0);
    engine::Log::Info("End Car");
    ShowNextLevelButton(true);
    Extension::StartDelayAction(*this, kNextVehicleDelay, [this] {
        ++levelCurrent;
        PlaytLevelStage(levelCurrent, -1);
        ShowNextLevelButton(false);
    });
}

void LevelManager::NextLevel() {
    ++levelCurrent;
    PlaytLevelStage(levelCurrent, -1);
}

// Keeps one entry per `spritesType`: a later choice replaces the id of the earlier one. The whole
// list is rewritten under the current vehicle's key on each call.
void LevelManager::AddCarReward(SpritesType spritesType, int id) {
    auto it = std::find_if(carRewards.begin(), carRewards.end(),
                           [&](const CarReward& r) { return r.spritesType == spritesType; });
    if (it != carRewards.end()) {
        it->id = id;
    } else {
        carRewards.push_back(CarReward{spritesType, id});
    }
    engine::Prefs::SetString(RewardsKey(levelCurrent), engine::WriteJson(carRewards));
}

void LevelManager::PlayTransitionEffect() {
    if (engine::TweenAnimation* cover = transitionTween.get()) cover->Restart();
}

void LevelManager::FadeLoading() {
    engine::Log::Info("FadeLoading");
    PlayTransitionEffect();
}

// Resets only the running state; the stored unlocks and part choices are left as they are.
void LevelManager::ResetLevel() {
    levelCurrent = 0;
    stageCurrent = 0;
    if (CarStage* stage = tempStage.get()) engine::Destroy(stage->gameObject());
}

void LevelManager::SetBaseCamera(bool show) {
    if (engine::GameObject* camera = cameraBase.get()) camera->SetActive(show);
}

void LevelManager::ShowNextLevelButton(bool show) {
    UIGameplay* gameplay = UIGameplay::Instance();
    if (!gameplay) {
        engine::Log::Warning("LevelManager: no gameplay screen to show the next-level button on");
        return;
    }
    if (engine::Button* button = gameplay->btnNextLevel.get()) button->gameObject().SetActive(show);
}
