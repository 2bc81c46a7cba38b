#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/object.hpp"

namespace engine {

// Weak handle to a scene object or component. Anything that keeps a target past
// the current call (sequences, delayed calls, tweens, hook listeners) holds one
// of these and tests it before use: it reads as empty once the target has been
// destroyed, so a stale pointer can never be followed. Copying costs one
// non-atomic increment; main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : tracker_(target ? Mutable(target)->Track() : nullptr) { Retain(); }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : tracker_(other.tracker_) { Retain(); }

    Ref(const Ref& other) : tracker_(other.tracker_) { Retain(); }
    Ref(Ref&& other) noexcept : tracker_(other.tracker_) { other.tracker_ = nullptr; }
    Ref& operator=(const Ref& other) {  // NOLINT(bugprone-unhandled-self-assignment): same tracker, no change
        if (tracker_ != other.tracker_) {
            Release();
            tracker_ = other.tracker_;
            Retain();
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            tracker_ = other.tracker_;
            other.tracker_ = nullptr;
        }
        return *this;
    }
    ~Ref() { Release(); }

    T* get() const {
        static_assert(std::derived_from<T, Object>, "Ref targets scene objects and components");
        return tracker_ && tracker_->target ? static_cast<T*>(tracker_->target) : nullptr;
    }
    // Following an empty handle is a fault of the caller (test with get() or
    // bool first); debug builds stop there, as the pointer would be null.
    T* operator->() const {
        T* target = get();
        assert(target && "followed an empty Ref: its target is gone or was never set");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    // The same target, viewed as another class when it is one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Two handles are equal when they were made from the same target; two empty
    // handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    static Object* Mutable(T* target) { return const_cast<std::remove_const_t<T>*>(target); }
    void Retain() {
        if (tracker_) ++tracker_->count;
    }
    void Release() {
        if (tracker_ && --tracker_->count == 0) delete tracker_;
        tracker_ = nullptr;
    }

    detail::Tracker* tracker_ = nullptr;
};

}  // namespace engine
