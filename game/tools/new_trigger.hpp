#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"

class straw;

// A target of NewToolTrigger: acted on once when the tool's tip comes within
// `distance` (x, y) of it. ShowDrop lets it fall and hands it to its straw.
class NewTrigger : public engine::Component {
public:
    static constexpr float kDropSeconds = 1.0f;
    static constexpr float kDropSideways = 1.5f;

    bool isActive = true;
    float distance = 0.1f;
    engine::Hook<> OnTrigger;
    // Where a dropped target goes; optional.
    engine::Ref<::straw> straw;

    NewTrigger();

    // Play the object's own animation, when it has one.
    void AnimPlay();
    void AnimPlay(const std::string& name);
    void FadeObject(engine::GameObject* g);
    void ShowNext();
    void SetActive();
    // Falls `y` down over 1 s, drifting sideways by up to 1.5 either way, then
    // goes to the straw.
    void ShowDrop(float y);

private:
    void AnimPlayByEvent(const std::string& name) { AnimPlay(name); }
};
