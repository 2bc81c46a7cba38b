#pragma once

// The input device of one scene: a script of presses, moves, releases, touches
// and keys that tests and the app write, turned into per-frame state at the
// start of every frame (FrameStage::Input). Game code reads the state through
// engine::Input; scripts reach the device through InputSystem::Of(scene).
//
//   auto& input = engine::InputSystem::Of(scene);
//   input.Press({540, 960});
//   input.Release({540, 960});     // both in the next frame: down and up
//   scene.Step(1.0 / 64);
//   engine::Input::ButtonWentDown(0) && engine::Input::ButtonWentUp(0);  // true
//
// Touches drive the primary button by default, the way a phone build reports
// its first finger as the mouse: the finger that lands while no other is down
// presses button 0 and moves the pointer; lifting it releases the button.

#include <array>
#include <vector>

#include "engine/core/frame_stage.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

class Scene;

class InputSystem {
public:
    static constexpr int kButtons = 3;  // primary, secondary, middle

    explicit InputSystem(Scene& scene);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Of(Scene& scene);
    // The device of the current scene, if it has one yet.
    static InputSystem* Current();

    // --- Script: queued in order and applied at the next sample ----------------
    void Press(Vector2 screen, int button = 0);
    void Move(Vector2 screen);
    void Release(Vector2 screen, int button = 0);
    void TouchBegin(int fingerId, Vector2 screen);
    void TouchMove(int fingerId, Vector2 screen);
    void TouchEnd(int fingerId, Vector2 screen);
    void TouchCancel(int fingerId);
    void Key(KeyCode key);

    bool touchesDriveButton() const { return touchesDriveButton_; }
    void SetTouchesDriveButton(bool on) { touchesDriveButton_ = on; }

    // --- State of the current frame ---------------------------------------------
    bool ButtonHeld(int button) const;
    bool ButtonWentDown(int button) const;
    bool ButtonWentUp(int button) const;
    Vector2 pointerPosition() const { return pointer_; }
    // Fingers on the screen this frame, plus those that lifted during it (phase
    // Ended or Canceled), in the order they landed.
    const std::vector<Touch>& touches() const { return touches_; }
    bool KeyWentDown(KeyCode key) const;
    // What the primary button and the pointer did this frame, in order.
    const std::vector<PointerChange>& pointerChanges() const { return changes_; }

    // Applies the queued script; the frame's Input stage calls it.
    void Sample();

private:
    struct Event {
        enum class Kind { Press, Move, Release, TouchBegin, TouchMove, TouchEnd, TouchCancel, Key };
        Kind kind;
        int id = 0;  // button or finger
        Vector2 position;
        KeyCode key = KeyCode::Space;
    };

    void Apply(const Event& e);
    void PressButton(int button, Vector2 position);
    void MovePointer(Vector2 position);
    void ReleaseButton(int button, Vector2 position);
    Touch* FindTouch(int fingerId);
    bool AnyFingerDown() const;
    static bool ValidButton(int button);

    Scene& scene_;
    SystemId system_ = 0;
    std::vector<Event> queue_;
    std::array<bool, kButtons> held_{};
    std::array<bool, kButtons> down_{};
    std::array<bool, kButtons> up_{};
    Vector2 pointer_;
    std::vector<Touch> touches_;
    std::vector<KeyCode> keysDown_;
    std::vector<PointerChange> changes_;
    int primaryFinger_ = -1;
    bool touchesDriveButton_ = true;
};

}  // namespace engine
