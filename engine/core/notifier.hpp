#pragma once

// Code-level notification lists (a mask's progress, a tool's use). A handler is
// a target object and one of its operations. Adding one returns a Connection
// that removes it when reset or destroyed; a handler can also be removed by
// identity, with a freshly written (target, operation) pair:
//
//   progress = mask.progressChanged.Add(*this, &Task::OnProgress);  // when enabled
//   progress.Reset();                                               // when disabled
//   mask.progressChanged.Remove(*this, &Task::OnProgress);          // by identity
//
// A handler added twice runs twice; Remove takes off the most recent matching
// one. Raising works over a snapshot: handlers removed during a raise are not
// called, handlers added are called from the next raise. Handlers whose target
// is a scene object or component are skipped once that target is destroyed.
// AddOnce handlers leave the list before they run, so they run at one raise.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {

template <class... Args>
class Notifier {
public:
    Notifier() = default;
    // A copy gets handlers of its own: removing from one never touches the other.
    Notifier(const Notifier& o) : entries_(Clone(o.entries_)) {}
    Notifier& operator=(const Notifier& o) {
        if (this != &o) {
            Clear();
            entries_ = Clone(o.entries_);
        }
        return *this;
    }

    template <class T, class C>
    requires std::derived_from<T, C> Connection Add(T& target, void (C::*operation)(Args...)) {
        return Push(KeyOf(target, operation), Bind(target, operation));
    }

    // Runs at the next raise only; removable by identity until then.
    template <class T, class C>
    requires std::derived_from<T, C> Connection AddOnce(T& target, void (C::*operation)(Args...)) {
        return Push(KeyOf(target, operation), Bind(target, operation), true);
    }

    template <class T, class C>
    requires std::derived_from<T, C>
    bool Remove(T& target, void (C::*operation)(Args...)) { return RemoveKey(KeyOf(target, operation)); }

    Connection Add(void (*function)(Args...)) { return Push(KeyOf(function), function); }
    bool Remove(void (*function)(Args...)) { return RemoveKey(KeyOf(function)); }

    // A handler with no identity to remove it by: only its connection (or Clear)
    // takes it off.
    Connection AddCallable(std::function<void(Args...)> callable) { return Push(Key{}, std::move(callable)); }

    void Raise(Args... args) {
        Purge();
        const std::size_t n = entries_.size();
        if (n == 0) return;
        // The snapshot keeps every entry alive through the raise, even if a
        // handler destroys this list; a short list needs no allocation.
        if (n <= kInlineSnapshot) {
            std::array<std::shared_ptr<Entry>, kInlineSnapshot> snapshot;
            std::copy(entries_.begin(), entries_.end(), snapshot.begin());
            Call(snapshot.data(), n, args...);
        } else {
            std::vector<std::shared_ptr<Entry>> snapshot(entries_);
            Call(snapshot.data(), n, args...);
        }
    }

    std::size_t count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
    }
    bool empty() const { return count() == 0; }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    ~Notifier() { Clear(); }

private:
    static constexpr std::size_t kInlineSnapshot = 4;

    struct Key {
        const void* target = nullptr;
        std::type_index type = std::type_index(typeid(void));
        std::array<unsigned char, 32> operation{};
        bool operator==(const Key&) const = default;
    };
    struct Entry : detail::Slot {
        Entry(Key k, std::function<void(Args...)> c, bool o) : key(k), call(std::move(c)), once(o) {}
        Key key;
        std::function<void(Args...)> call;
        bool once = false;
    };

    template <class T, class C>
    static std::function<void(Args...)> Bind(T& target, void (C::*operation)(Args...)) {
        if constexpr (std::derived_from<T, Object>) {
            return [ref = Ref<T>(target), operation](Args... args) {
                if (T* t = ref.get()) (t->*operation)(args...);
            };
        } else {
            return [t = &target, operation](Args... args) { (t->*operation)(args...); };
        }
    }

    static void Call(const std::shared_ptr<Entry>* snapshot, std::size_t n, const Args&... args) {
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = *snapshot[i];
            if (e.removed) continue;
            if (e.once) e.removed = true;
            e.call(args...);
        }
    }

    Connection Push(Key key, std::function<void(Args...)> call, bool once = false) {
        Purge();
        auto e = std::make_shared<Entry>(key, std::move(call), once);
        // An unnamed handler is its own identity, so no Remove ever matches it.
        if (e->key.target == nullptr && e->key.type == std::type_index(typeid(void))) e->key.target = e.get();
        entries_.push_back(e);
        return Connection(std::weak_ptr<detail::Slot>(e));
    }

    // Drops handlers whose connection removed them.
    void Purge() {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

    template <class T, class F>
    static Key KeyOf(T& target, F operation) {
        static_assert(sizeof(F) <= 32);
        Key k;
        // The most derived address, so the same object seen through different
        // bases is still one target.
        if constexpr (std::is_polymorphic_v<T>)
            k.target = dynamic_cast<const void*>(&target);
        else
            k.target = &target;
        k.type = std::type_index(typeid(F));
        std::memcpy(k.operation.data(), &operation, sizeof(F));
        return k;
    }
    static Key KeyOf(void (*function)(Args...)) {
        Key k;
        k.type = std::type_index(typeid(function));
        std::memcpy(k.operation.data(), &function, sizeof(function));
        return k;
    }

    static std::vector<std::shared_ptr<Entry>> Clone(const std::vector<std::shared_ptr<Entry>>& from) {
        std::vector<std::shared_ptr<Entry>> out;
        out.reserve(from.size());
        for (const auto& e : from)
            if (!e->removed) out.push_back(std::make_shared<Entry>(*e));
        return out;
    }

    bool RemoveKey(const Key& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (!(*it)->removed && (*it)->key == key) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return true;
            }
        return false;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
