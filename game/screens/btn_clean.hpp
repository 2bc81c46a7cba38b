#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// One stage's button in the stage list: its name and icon, and either the
// tappable part (a stage that progress has reached) or the lock.
class btnClean : public engine::Component {
public:
    int carId = 0;
    int stageId = 0;
    engine::Ref<engine::Text> nameStage;
    engine::Ref<engine::Image> iconStage;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::GameObject> objLock;

    // Shows the stage and makes a tap on the play part start it; any earlier
    // stage's handler is dropped.
    void SetData(const std::string& nameStage, const engine::Sprite& iconStage, int carId, int stageId);
    // Playable: every stage of a vehicle before "LevelUnlock", and of that
    // vehicle the stages up to its "StageUnlock_{0}" (absent keys read 0).
    void SetView();

private:
    void Play();

    engine::Connection play_;
};
