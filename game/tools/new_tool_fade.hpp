#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/new_trigger_fade.hpp"

// A tool tip that fades every target it touches: each frame, each listed
// target that is active (flag and object) within reach of the tip gets a
// frame of fading; then InPoint is raised when it touched any, else OutPoint.
// Without a tip the tool does nothing.
class NewToolFade : public engine::Component {
public:
    engine::Ref<engine::GameObject> pos;
    // Not read by this tool.
    bool move = true;
    bool autoHide = true;
    std::vector<engine::Ref<NewTriggerFade>> listTrigger;
    engine::Hook<> InPoint;
    engine::Hook<> OutPoint;
    engine::Hook<> OnDone;

    NewToolFade();

    // Raises OnDone, then switches the tool off.
    void HideTool();
    void AnimPlay();
    void FadeObject(engine::GameObject* g);

protected:
    void OnUpdate() override;
};
