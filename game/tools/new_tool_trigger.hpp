#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/core/cooldown.hpp"
#include "game/tools/new_trigger.hpp"

// A tool tip that acts on its targets one at a time: the first listed target
// (active, on an active object) within reach of the tip, at most one a frame
// and one per 0.5 s. Acting jumps the tool onto the target (with `move`),
// takes it off the list and raises the target's OnTrigger, then the tool's.
// With the list used up the tool stops looking and, with `autoHide`, hides
// itself 1.5 s later. Destroyed targets drop off the list; without a tip the
// tool does nothing.
class NewToolTrigger : public engine::Component {
public:
    static constexpr float kSpacingSeconds = 0.5f;
    static constexpr float kJumpSeconds = 0.25f;
    static constexpr float kHideAfterSeconds = 1.5f;

    engine::Ref<engine::GameObject> pos;
    bool move = true;
    bool autoHide = true;
    std::vector<engine::Ref<NewTrigger>> listTrigger;
    engine::Hook<> OnTrigger;
    engine::Hook<> OnDone;
    // Fixed, whatever the template says.
    Cooldown cd{kSpacingSeconds};

    NewToolTrigger();

    // Raises OnDone, then switches the tool off.
    void HideTool();
    void AnimPlay();
    void FadeObject(engine::GameObject* g);

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    void Act(NewTrigger& target);
};
