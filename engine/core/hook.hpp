#pragma once

// Event hooks: an ordered list of listeners raised together.
//
//   engine::Hook<> onComplete;                                   // a component field
//   onComplete.AddAuthored(Ref<Door>(door), &Door::Open);         // template wiring
//   onComplete.AddAuthored(Ref<GameObject>(panel), &GameObject::SetActive, false);
//   counting = onComplete.AddListener([this] { Count(); });      // code, a Connection
//   button.onClick.AddListener(&Close).Release();              // as long as the hook
//   onComplete.Invoke();
//
// Authored listeners (the wiring a template sets up) run first, in the order
// they were added, then code listeners in theirs. RemoveAllListeners removes the
// code listeners only, as authored wiring belongs to the content. A code
// listener leaves when its Connection is reset or destroyed, unless released. A listener
// that targets an object is skipped once the target is destroyed. Invoke works
// over a snapshot: a listener may switch off or destroy the raiser, or add and
// remove listeners; a listener removed during the raise is not called, one added
// is called from the next raise.

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/ref.hpp"

namespace engine {

template <class... Args>
class Hook {
public:
    using Listener = std::function<void(Args...)>;

    Hook() = default;
    // A copy gets listeners of its own: removing from one never touches the other.
    Hook(const Hook& o) : authored_(Clone(o.authored_)), code_(Clone(o.code_)) {}
    Hook& operator=(const Hook& o) {
        if (this != &o) {
            MarkRemoved();
            authored_ = Clone(o.authored_);
            code_ = Clone(o.code_);
        }
        return *this;
    }

    Connection AddListener(Listener listener) { return Add(code_, std::move(listener)); }

    // Calls target.operation(args...) while the target lives.
    template <class T, class C>
    requires std::derived_from<T, C> Connection AddListener(T& target, void (C::*operation)(Args...)) {
        return Add(code_, Bind(Ref<T>(target), operation));
    }

    void RemoveAllListeners() {
        for (auto& e : code_) e->removed = true;
        code_.clear();
    }

    // Authored wiring: the operation takes the hook's arguments, or none of them.
    template <class T, class F>
    void AddAuthored(Ref<T> target, F operation) {
        Add(authored_, Bind(std::move(target), operation)).Release();
    }

    // Authored wiring with a fixed argument (a bool for SetActive, a value...).
    template <class T, class C, class P, class V>
    void AddAuthored(Ref<T> target, void (C::*operation)(P), V value) {
        std::decay_t<P> fixed(std::move(value));
        Add(authored_, [target = std::move(target), operation, fixed](Args...) {
            if (T* t = target.get()) (t->*operation)(fixed);
        }).Release();
    }

    // Authored wiring to any callable (tests, stand-ins for authored data).
    void AddAuthored(Listener listener) { Add(authored_, std::move(listener)).Release(); }

    void Invoke(Args... args) {
        std::erase_if(code_, [](const auto& e) { return e->removed; });
        if (authored_.empty() && code_.empty()) return;
        // Locals only from here on: a listener may destroy the hook's owner.
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.reserve(authored_.size() + code_.size());
        snapshot.insert(snapshot.end(), authored_.begin(), authored_.end());
        snapshot.insert(snapshot.end(), code_.begin(), code_.end());
        for (auto& e : snapshot)
            if (!e->removed) e->call(args...);
    }

    std::size_t listenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(code_.begin(), code_.end(), [](const auto& e) { return !e->removed; }));
    }
    std::size_t authoredCount() const { return authored_.size(); }

    // Listeners still pending in a raise that outlives the hook are not called.
    ~Hook() { MarkRemoved(); }

private:
    struct Entry : detail::Slot {
        explicit Entry(Listener c) : call(std::move(c)) {}
        Listener call;
    };

    using List = std::vector<std::shared_ptr<Entry>>;

    static List Clone(const List& from) {
        List out;
        out.reserve(from.size());
        for (const auto& e : from)
            if (!e->removed) out.push_back(std::make_shared<Entry>(*e));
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

    Connection Add(List& list, Listener listener) {
        std::erase_if(list, [](const auto& e) { return e->removed; });
        auto e = std::make_shared<Entry>(std::move(listener));
        list.push_back(e);
        return Connection(std::weak_ptr<detail::Slot>(e));
    }

    std::vector<std::shared_ptr<Entry>> authored_;
    std::vector<std::shared_ptr<Entry>> code_;
};

}  // namespace engine
