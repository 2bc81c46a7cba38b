#pragma once

#include <type_traits>

#include "engine/core/notifier.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

// A static notification bus, one per payload type T. Handlers are a target and
// one of its operations, so a component unsubscribes with a freshly written
// (this, &Class::Handler) pair:
//
//   Eventon<GameEvent>::EventStatic.Add(*this, &AudioSourceController::OnEvent);
//   Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
//
// Handlers of destroyed components are skipped rather than called on a dead
// object. Main thread only.
template <class T>
class Eventon {
public:
    static inline engine::Notifier<T> EventStatic;

    // One-shot subscription: the handler runs at the next Trigger only.
    struct Dynamic {
        template <class U, class C>
        void Add(U& target, void (C::*operation)(T)) const {
            EventStatic.Add(target, operation);
            // Runs after the handler, whatever the payload, and stays subscribed.
            if constexpr (std::is_base_of_v<engine::Object, U>) {
                EventStatic.AddCallable([ref = engine::Ref<U>(target), operation](T) {
                    if (U* t = ref.get()) EventStatic.Remove(*t, operation);
                });
            } else {
                EventStatic.AddCallable([t = &target, operation](T) { EventStatic.Remove(*t, operation); });
            }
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
