#pragma once

// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence Blink() {            // a member of the component
//       co_await engine::Wait::Seconds(0.5);  // game time
//       Flash();
//   }
//   auto handle = StartSequence(Blink());  // runs now up to the first wait
//
// A sequence is resumed once per frame, in the frame's sequence stage, and only
// in a frame after the one where its wait began, so no wait ever completes
// inside the call that began it. It ends for good when its owner's object
// becomes inactive, when the owner is destroyed or when the owner stops it;
// disabling the component alone does not end it. From the call to Destroy on
// the owner (or its object or a parent) it is no longer resumed. Only Wait values can be
// awaited: a foreign awaitable would never be resumed.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Scene;
class SequenceHandle;

namespace detail {
struct SequenceState;
class SequenceRunner;
}  // namespace detail

class Wait {
public:
    static Wait NextFrame();
    // Game time: frozen while the time scale is 0. 0 or less means the next frame.
    static Wait Seconds(double seconds);
    static Wait RealSeconds(double seconds);
    // Tested from the next frame on, once per frame.
    static Wait Until(std::function<bool()> condition);
    // Until the other sequence has ended (or was never started).
    static Wait For(const SequenceHandle& other);

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        Suspend(*h.promise().state);
    }
    void await_resume() const noexcept {}

    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, Sequence };

private:
    friend class detail::SequenceRunner;
    Wait(Kind k) : kind_(k) {}
    void Suspend(detail::SequenceState& state);

    Kind kind_;
    double seconds_ = 0.0;
    std::function<bool()> condition_;
    std::weak_ptr<detail::SequenceState> other_;
};

// The return type of a sequence coroutine. Holding one does nothing: it runs only
// once given to Component::StartSequence, which takes it over.
class Sequence {
public:
    struct promise_type {
        detail::SequenceState* state = nullptr;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        Wait await_transform(Wait w) noexcept { return w; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

private:
    friend class detail::SequenceRunner;
    explicit Sequence(Handle h) : handle_(h) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    Handle handle_;
};

// Names one started sequence. Empty when starting failed; reads as not running
// once the sequence has ended or was stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class Wait;
    friend class detail::SequenceRunner;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceState> s) : state_(std::move(s)) {}

    std::weak_ptr<detail::SequenceState> state_;
};

}  // namespace engine
