#pragma once

// Code-level notification lists (a mask's progress, a tool's use). A handler is
// a target object and one of its operations, and is removed by identity, so a
// subscriber can unsubscribe with a freshly written (target, operation) pair:
//
//   mask.progressChanged.Add(*this, &Task::OnProgress);     // when enabled
//   mask.progressChanged.Remove(*this, &Task::OnProgress);  // when disabled
//
// A handler added twice runs twice; Remove takes off the most recent matching
// one. Raising works over a snapshot: handlers removed during a raise are not
// called, handlers added are called from the next raise. Handlers whose target
// is a scene object or component are skipped once that target is destroyed.

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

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
    requires std::derived_from<T, C>
    void Add(T& target, void (C::*operation)(Args...)) {
        auto e = std::make_shared<Entry>(KeyOf(target, operation));
        if constexpr (std::derived_from<T, Object>) {
            e->call = [ref = Ref<T>(target), operation](Args... args) {
                if (T* t = ref.get()) (t->*operation)(args...);
            };
        } else {
            e->call = [t = &target, operation](Args... args) { (t->*operation)(args...); };
        }
        entries_.push_back(std::move(e));
    }

    template <class T, class C>
    requires std::derived_from<T, C>
    bool Remove(T& target, void (C::*operation)(Args...)) { return RemoveKey(KeyOf(target, operation)); }

    void Add(void (*function)(Args...)) {
        auto e = std::make_shared<Entry>(KeyOf(function));
        e->call = function;
        entries_.push_back(std::move(e));
    }
    bool Remove(void (*function)(Args...)) { return RemoveKey(KeyOf(function)); }

    // A handler with no identity to remove it by: it stays until Clear.
    void AddCallable(std::function<void(Args...)> callable) {
        auto e = std::make_shared<Entry>(Key{});
        e->key.target = e.get();
        e->call = std::move(callable);
        entries_.push_back(std::move(e));
    }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        std::vector<std::shared_ptr<Entry>> snapshot(entries_);
        for (auto& e : snapshot)
            if (!e->removed) e->call(args...);
    }

    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    ~Notifier() { Clear(); }

private:
    struct Key {
        const void* target = nullptr;
        std::type_index type = std::type_index(typeid(void));
        std::array<unsigned char, 32> operation{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        explicit Entry(Key k) : key(k) {}
        Key key;
        std::function<void(Args...)> call;
        bool removed = false;
    };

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
        for (const auto& e : from) out.push_back(std::make_shared<Entry>(*e));
        return out;
    }

    bool RemoveKey(const Key& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->key == key) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return true;
            }
        return false;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
