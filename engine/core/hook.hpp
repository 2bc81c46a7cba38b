#pragma once

// Event hooks: an ordered list of listeners raised together.
//
//   engine::Hook<> onComplete;                                   // a component field
//   onComplete.AddAuthored(Ref<Door>(door), &Door::Open);         // template wiring
//   onComplete.AddAuthored(Ref<GameObject>(panel), &GameObject::SetActive, false);
//   auto id = onComplete.AddListener([this] { Count(); });       // code
//   onComplete.Invoke();
//
// Authored listeners (the wiring a template sets up) run first, in the order
// they were added, then code listeners in theirs. RemoveAllListeners removes the
// code listeners only, as authored wiring belongs to the content. A listener
// that targets an object is skipped once the target is destroyed. Invoke works
// over a snapshot: a listener may switch off or destroy the raiser, or add and
// remove listeners; a listener removed during the raise is not called, one added
// is called from the next raise.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

template <class... Args>
class Hook {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Hook() = default;
    // A copy gets listeners of its own: removing from one never touches the other.
    Hook(const Hook& o) : authored_(Clone(o.authored_)), code_(Clone(o.code_)), nextId_(o.nextId_) {}
    Hook& operator=(const Hook& o) {
        if (this != &o) {
            MarkRemoved();
            authored_ = Clone(o.authored_);
            code_ = Clone(o.code_);
            nextId_ = o.nextId_;
        }
        return *this;
    }

    ListenerId AddListener(Listener listener) { return Add(code_, std::move(listener)); }

    // Calls target.operation(args...) while the target lives.
    template <class T, class C>
    requires std::derived_from<T, C> ListenerId AddListener(T& target, void (C::*operation)(Args...)) {
        return Add(code_, Bind(Ref<T>(target), operation));
    }

    void RemoveListener(ListenerId id) {
        for (auto& e : code_)
            if (e->id == id) e->removed = true;
        std::erase_if(code_, [&](const auto& e) { return e->id == id; });
    }

    void RemoveAllListeners() {
        for (auto& e : code_) e->removed = true;
        code_.clear();
    }

    // Authored wiring: the operation takes the hook's arguments, or none of them.
    template <class T, class F>
    void AddAuthored(Ref<T> target, F operation) {
        Add(authored_, Bind(std::move(target), operation));
    }

    // Authored wiring with a fixed argument (a bool for SetActive, a value...).
    template <class T, class C, class P, class V>
    void AddAuthored(Ref<T> target, void (C::*operation)(P), V value) {
        std::decay_t<P> fixed(std::move(value));
        Add(authored_, [target = std::move(target), operation, fixed](Args...) {
            if (T* t = target.get()) (t->*operation)(fixed);
        });
    }

    // Authored wiring to any callable (tests, stand-ins for authored data).
    void AddAuthored(Listener listener) { Add(authored_, std::move(listener)); }

    void Invoke(Args... args) {
        if (authored_.empty() && code_.empty()) return;
        // Locals only from here on: a listener may destroy the hook's owner.
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.reserve(authored_.size() + code_.size());
        snapshot.insert(snapshot.end(), authored_.begin(), authored_.end());
        snapshot.insert(snapshot.end(), code_.begin(), code_.end());
        for (auto& e : snapshot)
            if (!e->removed) e->call(args...);
    }

    std::size_t listenerCount() const { return code_.size(); }
    std::size_t authoredCount() const { return authored_.size(); }

    // Listeners still pending in a raise that outlives the hook are not called.
    ~Hook() { MarkRemoved(); }

private:
    struct Entry {
        ListenerId id;
        Listener call;
        bool removed = false;
    };

    using List = std::vector<std::shared_ptr<Entry>>;

    static List Clone(const List& from) {
        List out;
        out.reserve(from.size());
        for (const auto& e : from) out.push_back(std::make_shared<Entry>(*e));
        return out;
    }
    void MarkRemoved() {
        for (auto& e : authored_) e->removed = true;
        for (auto& e : code_) e->removed = true;
    }

    template <class T, class F>
    static Listener Bind(Ref<T> target, F operation) {
        if constexpr (std::is_invocable_v<F, T&, Args...>) {
            return [target = std::move(target), operation](Args... args) {
                if (T* t = target.get()) std::invoke(operation, *t, args...);
            };
        } else {
            static_assert(std::is_invocable_v<F, T&>, "the operation takes the hook's arguments or none");
            return [target = std::move(target), operation](Args...) {
                if (T* t = target.get()) std::invoke(operation, *t);
            };
        }
    }

    ListenerId Add(std::vector<std::shared_ptr<Entry>>& list, Listener listener) {
        ListenerId id = nextId_++;
        list.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
        return id;
    }

    std::vector<std::shared_ptr<Entry>> authored_;
    std::vector<std::shared_ptr<Entry>> code_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
