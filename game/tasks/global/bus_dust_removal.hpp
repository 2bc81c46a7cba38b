#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/tool_follower.hpp"
#include "game/tools/scratch_controller.hpp"

// Dust blown off the bus: while pressed with play on the blower follows the
// finger with its stream, and its sound plays on through the press (started
// again once its clip has run out); a release or play going off stops both at
// once and leaves the blower where it was. CheckCompletion(), wired from the
// dust card, ends the task once the card is complete.
//
// The task keeps the base enable step, so it starts at every switch-on and
// again at its first update, without the base start step.
class BusDustRemoval : public zTask {
public:
    engine::Ref<engine::GameObject> blower;
    engine::Ref<engine::AudioSource> blowerAudioSource;
    engine::Ref<engine::GameObject> blowerParticles;
    engine::Ref<ScratchController> dustScratchController;  // a missing card counts as complete
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Vector3 _mousePosition;  // where the blower was last put
    bool _isTaskActive = false;

    BusDustRemoval();

    void StartTask(CarStage* stage) override;
    void CheckCompletion();

protected:
    void OnUpdate() override;

private:
    TaskSupport::ToolFollower follower_{"BusDustRemoval", TaskSupport::PressTest::Pressed};
};
