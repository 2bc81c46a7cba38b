#pragma once

// Behaviour lives in components attached to scene objects. The engine calls the
// lifecycle steps below; each has an empty default, and a class that declares a
// step replaces its base's step (the base runs only if the class calls it).
//
//   class Blinker : public engine::Component {
//   public:
//       Blinker() { RegisterOperation("Hide", &Blinker::Hide); }  // callable by name
//       void Hide();
//   protected:
//       void OnEnabled() override { Invoke("Hide", 2.0); }
//   };
//   auto& b = object.AddComponent<Blinker>();
//
// When the steps run:
// - OnCreated: once, when the object is first active in the hierarchy (whether
//   or not the component is enabled).
// - OnEnabled / OnDisabled: synchronously inside the call that starts or ends
//   "active and enabled", only on a real change.
// - OnFirstUpdate: once, in the start pass of the first frame after the
//   component became active and enabled; always before its first OnUpdate.
// - OnUpdate / OnAfterFrame: every frame while active and enabled.
// - OnDestroyed: when destroyed, after OnDisabled; only if OnCreated ran.
// Nothing but OnCreated runs on an inactive object or a disabled component.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/internal/component_lookup.hpp"
#include "engine/core/internal/operation.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sequence.hpp"

namespace engine {

namespace detail {
class InvokeRunner;
}

class GameObject;
class Transform;
class Scene;
class Collider2D;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // A small number per run-time class, given when the component is added;
    // lookups by type keep their answers by it.
    std::uint32_t classId() const { return classId_; }
    Transform& transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    // Destroy was called on this component or on its object or a parent; the
    // component still works until the frame ends, but its timed steps are over.
    bool IsDestroyPending() const;

    template <class T>
    T* GetComponent() const;

    // --- Timed sequences -------------------------------------------------------
    // Runs the sequence now up to its first wait. On an inactive object it logs an
    // error, drops the sequence and returns an empty handle.
    SequenceHandle StartSequence(Sequence sequence);
    // Stops one of this component's sequences; others' handles are ignored.
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // --- Calls by name ---------------------------------------------------------
    // Registers an operation of this component (or of a base class) under a name.
    // A later registration of the same name replaces the earlier one, so a
    // derived class's constructor overrides what its base registered.
    template <class C>
    void RegisterOperation(std::string name, void (C::*operation)());
    template <class C, class P>
    void RegisterOperation(std::string name, void (C::*operation)(P));
    bool HasOperation(std::string_view name) const;
    // Calls a registered operation now; false (and nothing logged) when there is none.
    bool CallOperation(std::string_view name, const OperationArg& arg = {});

    // Calls the named operation after `seconds` of game time, or repeatedly from
    // `delay` every `rate` seconds. These keep running while the object or the
    // component is switched off and end when the component is destroyed (none
    // runs after the call to Destroy) or cancels them. An unregistered name logs
    // a warning and schedules nothing, as does a repeating rate too small for
    // the clock to add to the time. After a long frame a repeating call catches
    // up, at most a bounded number of times.
    void Invoke(std::string_view name, double seconds);
    void InvokeRepeating(std::string_view name, double delay, double rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnTriggerBegin(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerEnd(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class detail::SequenceRunner;
    friend class detail::InvokeRunner;
    friend void DestroyImmediate(Component& component);

    // The per-frame steps a class declares, each a bit; the frame's passes
    // skip a component whose class left a step at its empty default.
    static constexpr std::uint8_t kUpdateStep = 1, kAfterFrameStep = 2;
    template <class T>
    static constexpr std::uint8_t DeclaredSteps();

    struct Operation {
        std::string name;
        void (*call)(Component& self, const void* member, const OperationArg& arg);
        // Member pointers differ in size by class layout; keep the bytes generic.
        alignas(void*) unsigned char member[32];
    };
    void AddOperation(std::string name, decltype(Operation::call) call, const void* member, std::size_t size);
    const Operation* FindOperation(std::string_view name) const;
    void WarnUnknownOperation(std::string_view name) const;

    GameObject* gameObject_;
    std::vector<Operation> operations_;
    std::size_t registryIndex_ = 0;
    std::uint32_t classId_ = 0;
    std::uint8_t declaredSteps_ = kUpdateStep | kAfterFrameStep;
    int sequenceCount_ = 0;
    int invokeCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnabled ran and OnDisabled has not yet followed
    bool started_ = false;
    bool inStartQueue_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
};

// Naming T::OnUpdate finds Component's own step unless a class from T up to
// Component declares one; a step declared out of reach (protected or private
// in T) cannot be named here at all, and counts as declared.
template <class T>
constexpr std::uint8_t Component::DeclaredSteps() {
    std::uint8_t steps = 0;
    if constexpr (requires { &T::OnUpdate; }) {
        if (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) steps |= kUpdateStep;
    } else {
        steps |= kUpdateStep;
    }
    if constexpr (requires { &T::OnAfterFrame; }) {
        if (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>) steps |= kAfterFrameStep;
    } else {
        steps |= kAfterFrameStep;
    }
    return steps;
}

template <class C>
void Component::RegisterOperation(std::string name, void (C::*operation)()) {
    static_assert(sizeof(operation) <= sizeof(Operation::member));
    AddOperation(
        std::move(name),
        [](Component& self, const void* member, const OperationArg&) {
            void (C::*op)();
            std::memcpy(&op, member, sizeof(op));
            (static_cast<C&>(self).*op)();
        },
        &operation, sizeof(operation));
}

template <class C, class P>
void Component::RegisterOperation(std::string name, void (C::*operation)(P)) {
    static_assert(sizeof(operation) <= sizeof(Operation::member));
    AddOperation(
        std::move(name),
        [](Component& self, const void* member, const OperationArg& arg) {
            void (C::*op)(P);
            std::memcpy(&op, member, sizeof(op));
            (static_cast<C&>(self).*op)(detail::OperationArgAs<P>(arg));
        },
        &operation, sizeof(operation));
}

}  // namespace engine

namespace engine::detail {

// `c` as a T, or nothing when it is none. Once the class is known to be a T,
// a component class is reached by a plain downcast; only an interface beside
// Component (a UI handler) needs the run-time cast.
template <class T>
T* ComponentAs(Component& c) {
    if constexpr (std::is_same_v<T, Component>) {
        return &c;
    } else if constexpr (requires { static_cast<T*>(&c); }) {
        return ComponentLookup<T>::Is(c, c.classId()) ? static_cast<T*>(&c) : nullptr;
    } else {
        return ComponentLookup<T>::Is(c, c.classId()) ? dynamic_cast<T*>(&c) : nullptr;
    }
}

}  // namespace engine::detail

#include "engine/core/game_object.hpp"
