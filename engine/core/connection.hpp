#pragma once

// A subscription as a value. Subscribing to a hook, a notification list or the
// game's event bus returns a Connection; the listener stays subscribed while the
// connection lives and is removed when it is reset, assigned over or destroyed.
//
//   engine::Connection toolUsed;                              // a component field
//   toolUsed = tool.OnToolUsed.Add(*this, &Task::StartSpraying);  // when enabled
//   toolUsed.Reset();                                          // when disabled
//
//   button.onClick.AddListener([] { ... }).Release();  // lasts as long as its hook
//
// Either side may go first: a connection that outlives its list does nothing
// when reset, and a list that is destroyed takes its listeners with it. Move
// only, so one subscription has one owner.

#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
// What a list keeps per listener and a connection points at. A removed slot is
// skipped by any raise still in progress and dropped from the list later.
struct Slot {
    bool removed = false;
};
}  // namespace detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
    // A subscription to a list of another kind (an outside service's listener
    // ids): `disconnect` runs once, when the connection is reset or destroyed.
    static Connection Calling(std::function<void()> disconnect) {
        Connection c;
        c.disconnect_ = std::move(disconnect);
        return c;
    }

    Connection(Connection&& o) noexcept
        : slot_(std::exchange(o.slot_, {})), disconnect_(std::exchange(o.disconnect_, {})) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Reset();
            slot_ = std::exchange(o.slot_, {});
            disconnect_ = std::exchange(o.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    // Removes the listener (if its list still holds it).
    void Reset() {
        if (auto s = slot_.lock()) s->removed = true;
        slot_.reset();
        if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
    }

    // Gives the listener up to its list: it stays until the list clears or dies.
    void Release() {
        slot_.reset();
        disconnect_ = {};
    }

    // True while the listener is still subscribed through this connection.
    bool connected() const {
        if (disconnect_) return true;
        auto s = slot_.lock();
        return s && !s->removed;
    }
    explicit operator bool() const { return connected(); }

private:
    std::weak_ptr<detail::Slot> slot_;
    std::function<void()> disconnect_;
};

}  // namespace engine
