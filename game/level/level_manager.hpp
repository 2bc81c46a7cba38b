#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_animation.hpp"
#include "game/core/singleton.hpp"
#include "game/level/car_reward.hpp"
#include "game/level/level_car.hpp"

class CarStage;

// Owns the vehicle table and the player's way through it: starts stages, moves
// to the next stage and vehicle, stores progress, and keeps the play gate.
class LevelManager : public Singleton<LevelManager> {
public:
    int levelUnlock = 0;
    int levelCurrent = 0;
    int stageCurrent = 0;
    std::vector<LevelCar> listLevelCar;
    std::vector<CarReward> carRewards;
    engine::Ref<engine::TweenAnimation> transitionTween;  // the transition cover
    bool isPlay = false;
    engine::Ref<CarStage> tempStage;
    engine::Ref<engine::GameObject> cameraBase;

    // -1 keeps the running vehicle; -1 for the stage takes the vehicle's stored furthest stage.
    void PlaytLevelStage(int level, int stage);
    void LoadNextStage();
    void NextLevel();
    void AddCarReward(SpritesType spritesType, int id);
    void PlayTransitionEffect();
    void FadeLoading();
    void ResetLevel();

    static std::string StageUnlockKey(int level);
    static std::string RewardsKey(int level);
    // The vehicle that `level` plays in a table of `vehicles` (at least one):
    // past the last comes the first again, and a negative index, as a damaged
    // store may hold, counts back from the end.
    static int WrapLevel(int level, int vehicles);

protected:
    void OnFirstUpdate() override;

private:
    void FinishStage();
    void LoadStageInstance();
    void ShowNextLevelButton(bool show);
    void ReadCarRewards();
    void SetBaseCamera(bool show);

    int StageCount() const;
};
