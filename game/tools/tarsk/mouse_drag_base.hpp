#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"

class TopBar;

namespace Tarsk {

class ProgressBar;

// Press-drag-release base of the second family's tools. Every frame, on the
// primary pointer (a touch counts as it):
// - a press that begins off UI fades the gameplay top bar out, then OnDown,
//   and dragging starts;
// - while dragging and held, OnDrag with the pointer's world point through
//   `_cameraParticle` (the main camera when none is authored, taken at
//   enable), also in the frame of the press;
// - every release ends dragging, OnUp, and fades the top bar in, also after a
//   press that began over UI and never reached OnDown.
// Disabling fades the top bar in. Nothing here tests the play gate.
//
// `isDragging` is left as it is at disable, so a tool re-enabled while the
// finger is still down goes on dragging until the release. Without any camera
// the tool still hears presses and releases, but no drags (a warning at enable).
class MouseDragBase : public engine::Component {
public:
    bool isDragging = false;
    engine::Ref<engine::Camera> _cameraParticle;

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

    virtual void OnDown() = 0;
    virtual void OnDrag(const engine::Vector3& worldPos) = 0;
    virtual void OnUp() = 0;

    // The gameplay screen's parts; none while the screen is not open.
    static TopBar* GameplayTopBar();
    static ProgressBar* GameplayProgressBar();
    // Opens the progress bar with `icon`, when one is set and the bar exists.
    static void InitProgress(const engine::Sprite& icon);
    static void SendProgress(float fraction);
    // Switches an optional object on or off; nothing when it is not set.
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool on);
    // The tool slides in over 0.5 s of game time (Linear), from `offset` beside
    // its place back to it.
    void SlideIn(const engine::Vector3& offset);
};

}  // namespace Tarsk
