#pragma once

#include <type_traits>

#include "engine/core/notifier.hpp"

// A static notification bus, one per payload type T. Subscribing returns an
// engine::Connection that a component keeps as a field and resets at the
// matching end (disable for what it subscribed at enable):
//
//   changed = Eventon<GameEvent>::EventStatic.Add(*this, &AudioSourceController::OnChange);
//   Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
//   changed.Reset();
//
// Handlers of destroyed components are skipped rather than called on a dead
// object. Main thread only.
template <class T>
class Eventon {
public:
    static inline engine::Notifier<T> EventStatic;

    // One-shot subscription: the handler runs at the next Trigger that reaches
    // handlers, then leaves; nothing of it stays behind.
    struct Dynamic {
        template <class U, class C>
        engine::Connection Add(U& target, void (C::*operation)(T)) const {
            return EventStatic.AddOnce(target, operation);
        }
        template <class U, class C>
        bool Remove(U& target, void (C::*operation)(T)) const {
            return EventStatic.Remove(target, operation);
        }
    };
    static constexpr Dynamic EventDynamic{};

    // Calls every handler in subscription order; a missing reference payload
    // (a null pointer) reaches nobody.
    static void Trigger(T param) {
        if constexpr (std::is_pointer_v<T>) {
            if (param == nullptr) return;
        }
        EventStatic.Raise(param);
    }
};
