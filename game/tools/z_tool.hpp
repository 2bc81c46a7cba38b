#pragma once

#include "engine/core/component.hpp"
#include "engine/core/notifier.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"

// A hand-held tool (spray bottle, water gun) that sticks to the player's finger.
// It does no work itself: the task that owns it listens to its two lists and
// turns in-use and idle frames into spraying, sound and progress.
//
//   toolUsed_ = tool.OnToolUsed.Add(*this, &MatsClean::StartSpraying);  // task enabled
//   toolUsed_.Reset();                                                 // task disabled
//
// Once armed, every frame raises exactly one of the two lists.
class zTool : public engine::Component {
public:
    // Replaced by the scene's main camera at every enable.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> overlayCamera;
    // Where the tool was last put, always on the z = 0 plane.
    engine::Vector3 finalPosition;
    // Every armed frame pressed while play is on.
    engine::Notifier<> OnToolUsed;
    // Every other armed frame.
    engine::Notifier<> OnToolUsedEnd;
    // Game time spent enabled; never reset, so a tool armed once stays armed.
    float time = 0.0f;

    static constexpr float kArmingSeconds = 0.75f;

    void MoveTool();

protected:
    void OnEnabled() override;
    void OnUpdate() override;
};
