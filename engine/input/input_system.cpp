/*
 * Turns a queue of scripted input into the state of one frame. The script methods only append
 * events; Sample, run by the scene's Input stage, clears the previous frame's edges and applies
 * the events in order. Apply keeps the touch list and routes the primary finger through the same
 * button and pointer helpers as direct presses. Those helpers also record the ordered pointer
 * changes.
 */
#include "engine/input/input_system.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace engine {

InputSystem::InputSystem(Scene& scene) : scene_(scene) {
    // The callback captures this, so the destructor has to remove the system before the object
    // goes away.
    system_ = scene_.AddSystem(FrameStage::Input, [this](double) { Sample(); });
}

InputSystem::~InputSystem() {
    scene_.RemoveSystem(system_);
}

InputSystem& InputSystem::Of(Scene& scene) {
    return scene.Module<InputSystem>();
}

InputSystem* InputSystem::Current() {
    Scene* s = Scene::Current();
    return s ? s->FindModule<InputSystem>() : nullptr;
}

bool InputSystem::ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

void InputSystem::Press(Vector2 screen, int button) {
    // The button isn't checked here; an invalid one is dropped when the event is applied.
    queue_.push_back({Event::Kind::Press, button, screen});
}
void InputSystem::Move(Vector2 screen) {
    queue_.push_back({Event::Kind::Move, 0, screen});
}
void InputSystem::Release(Vector2 screen, int button) {
    queue_.push_back({Event::Kind::Release, button, screen});
}
void InputSystem::TouchBegin(int fingerId, Vector2 screen) {
    queue_.push_back({Event::Kind::TouchBegin, fingerId, screen});
}
void InputSystem::TouchMove(int fingerId, Vector2 screen) {
    queue_.push_back({Event::Kind::TouchMove, fingerId, screen});
}
void InputSystem::TouchEnd(int fingerId, Vector2 screen) {
    queue_.push_back({Event::Kind::TouchEnd, fingerId, screen});
}
void InputSystem::TouchCancel(int fingerId) {
    // A cancel carries no position; Apply uses the finger's last known one.
    queue_.push_back({Event::Kind::TouchCancel, fingerId, {}});
}
void InputSystem::Key(KeyCode key) {
    queue_.push_back({Event::Kind::Key, 0, {}, key});
}

bool InputSystem::ButtonHeld(int button) const {
    return ValidButton(button) && held_[button];
}
bool InputSystem::ButtonWentDown(int button) const {
    return ValidButton(button) && down_[button];
}
bool InputSystem::ButtonWentUp(int button) const {
    return ValidButton(button) && up_[button];
}
bool InputSystem::KeyWentDown(KeyCode key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void InputSystem::Sample() {
    // Only the edges are reset. held_ carries over, so a button stays held until a release is
    // applied.
    down_.fill(false);
    up_.fill(false);
    keysDown_.clear();
    changes_.clear();
    // Lifted touches are removed one sample late, so game code sees their final phase for a whole
    // frame.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Fingers still down start as Stationary with no movement; this frame's events then overwrite
    // that.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // Events queued while applying (none today) would wait for the next frame.
    std::vector<Event> events;
    // Swapping leaves queue_ empty and keeps the loop valid even if something is queued during it.
    events.swap(queue_);
    for (const Event& e : events) Apply(e);
}

void InputSystem::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Press:
            PressButton(e.id, e.position);
            break;
        case Event::Kind::Move:
            MovePointer(e.position);
            break;
        case Event::Kind::Release:
            ReleaseButton(e.id, e.position);
            break;
        case Event::Kind::Key:
            keysDown_.push_back(e.key);
            break;
        case Event::Kind::TouchBegin: {
            // Only a live touch blocks a new one. A finger that lifted earlier in this frame may
            // land again and gets a second entry.
            if (Touch* t = FindTouch(e.id);
                t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                Log::Warning("Input: finger " + std::to_string(e.id) +
                             " is already down; the new touch was ignored");
                return;
            }
            // Must be computed before the push below, since the new touch would itself count as a
            // finger down.
            const bool first = !AnyFingerDown();
            touches_.push_back({e.id, TouchPhase::Began, e.position, Vector2::zero()});
            if (first && touchesDriveButton_) {
                primaryFinger_ = e.id;
                PressButton(0, e.position);
            }
            break;
        }
        case Event::Kind::TouchMove: {
            Touch* t = FindTouch(e.id);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                Log::Warning("Input: finger " + std::to_string(e.id) + " is not down; the move was ignored");
                return;
            }
            // Deltas add up over the frame: moves from x = 10 to 14 and then 20 give 4 + 6 = 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A finger that landed this frame keeps Began even if it also moved, so its landing
            // isn't hidden.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (e.id == primaryFinger_) MovePointer(e.position);
            break;
        }
        case Event::Kind::TouchEnd:
        case Event::Kind::TouchCancel: {
            Touch* t = FindTouch(e.id);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                Log::Warning("Input: finger " + std::to_string(e.id) + " is not down; the lift was ignored");
                return;
            }
            const Vector2 at = e.kind == Event::Kind::TouchEnd ? e.position : t->position;
            t->deltaPosition += at - t->position;
            t->position = at;
            t->phase = e.kind == Event::Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            // Tests the finger, not touchesDriveButton_, so switching that off in mid-touch still
            // releases the button. Other fingers still down don't take over; the next primary one
            // must land when none is down.
            if (e.id == primaryFinger_) {
                primaryFinger_ = -1;
                ReleaseButton(0, at);
            }
            break;
        }
    }
}

void InputSystem::PressButton(int button, Vector2 position) {
    if (!ValidButton(button)) return;
    // Moving first puts the Move change ahead of Down, and it happens even when the button is
    // already held.
    MovePointer(position);
    // A second press without a release in between is the same held button.
    if (held_[button]) return;
    held_[button] = true;
    down_[button] = true;
    // changes_ follows the primary button only; the others show up just in the held, down and up
    // arrays.
    if (button == 0) changes_.push_back({PointerChange::Kind::Down, position});
}

void InputSystem::MovePointer(Vector2 position) {
    // An unchanged position records nothing, so a press and release on one spot add at most one
    // Move.
    if (position == pointer_) return;
    pointer_ = position;
    changes_.push_back({PointerChange::Kind::Move, position});
}

void InputSystem::ReleaseButton(int button, Vector2 position) {
    if (!ValidButton(button)) return;
    MovePointer(position);
    // A release without a press still moves the pointer but raises no up edge.
    if (!held_[button]) return;
    held_[button] = false;
    up_[button] = true;
    if (button == 0) changes_.push_back({PointerChange::Kind::Up, position});
}

// The result points into touches_, so it is valid only until that vector is next changed.
Touch* InputSystem::FindTouch(int fingerId) {
    // Latest first: a finger may lift and land again within one frame.
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it)
        if (it->fingerId == fingerId) return &*it;
    return nullptr;
}

bool InputSystem::AnyFingerDown() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

}  // namespace engine
