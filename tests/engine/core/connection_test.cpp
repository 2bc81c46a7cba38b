/*
 * Checks how a Connection ties a listener's subscription to its own lifetime, for Hook and
 * Notifier alike. Subscribing returns a Connection; destroying, resetting or overwriting it
 * removes the listener, moving it hands the duty over, and releasing it leaves the listener to its
 * list. The parameterised tests go through Subscribe, Raise and DestroyList, which pick the list
 * by the test parameter. The plain tests after them cover what belongs to one type, such as copied
 * hooks, listeners that run once and connections made from a bare callable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/notifier.hpp"

namespace {

using engine::Connection;
using engine::Hook;
using engine::Notifier;

// Subscribed by object and member function, the pair by which a Notifier can find a listener again
// to remove it.
struct Counter {
    int calls = 0;
    void On(int) { ++calls; }
};

// The same lifetime rules hold for hooks and notification lists: each case
// runs once over each.
class Connections : public ::testing::TestWithParam<int> {
protected:
    // Held by pointer so that a test can destroy the list while a connection to it is still alive.
    std::unique_ptr<Hook<int>> hook = std::make_unique<Hook<int>>();
    std::unique_ptr<Notifier<int>> notifier = std::make_unique<Notifier<int>>();

    // The counter is captured by reference, so it must still exist whenever the list is raised.
    // Parameter 0 means the hook, anything else the notifier.
    Connection Subscribe(int& calls) {
        auto count = [&calls](int) { ++calls; };
        return GetParam() == 0 ? hook->AddListener(count) : notifier->AddCallable(count);
    }
    // The null checks let this be called after DestroyList, when it does nothing.
    void Raise() {
        if (GetParam() == 0) {
            if (hook) hook->Invoke(1);
        } else if (notifier) {
            notifier->Raise(1);
        }
    }
    void DestroyList() {
        hook.reset();
        notifier.reset();
    }
};

TEST_P(Connections, AListenerStaysWhileItsConnectionLivesAndLeavesWhenItIsDestroyed) {
    int calls = 0;
    {
        Connection c = Subscribe(calls);
        EXPECT_TRUE(c.connected());
        Raise();
    }
    // The connection ended with the block above, so this raise finds no listener and the count
    // stays at 1.
    Raise();
    EXPECT_EQ(calls, 1);
}

TEST_P(Connections, ResetRemovesTheListenerAndLeavesAnEmptyConnection) {
    int calls = 0;
    Connection c = Subscribe(calls);
    c.Reset();
    EXPECT_FALSE(c.connected());
    Raise();
    // Resetting an empty connection is allowed and does nothing.
    c.Reset();
    EXPECT_EQ(calls, 0);
}

TEST_P(Connections, MovingHandsTheSubscriptionOverWithoutRemovingIt) {
    int calls = 0;
    Connection a = Subscribe(calls);
    Connection b = std::move(a);
    // The moved-from state is part of the contract.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_FALSE(a.connected());
    // The listener now belongs to b. Resetting the emptied source must not remove it, which the
    // next raise proves.
    a.Reset();
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    Raise();
    EXPECT_EQ(calls, 1);
    b.Reset();
    Raise();
    EXPECT_EQ(calls, 1);
}

TEST_P(Connections, AssigningOverALiveConnectionRemovesTheOldListener) {
    int first = 0, second = 0;
    Connection c = Subscribe(first);
    // The right-hand side is evaluated first, so both listeners are subscribed for a moment before
    // the assignment drops the old one.
    c = Subscribe(second);
    Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_P(Connections, AReleasedListenerLastsAsLongAsItsList) {
    int calls = 0;
    // The returned Connection is a temporary that dies at the end of this statement; without
    // Release the listener would leave with it.
    Subscribe(calls).Release();
    Raise();
    Raise();
    EXPECT_EQ(calls, 2);
}

TEST_P(Connections, AConnectionMayOutliveItsList) {
    int calls = 0;
    Connection c = Subscribe(calls);
    DestroyList();
    // The connection notices that its list is gone, so the Reset that follows has nothing to reach
    // into.
    EXPECT_FALSE(c.connected());
    c.Reset();
}

TEST_P(Connections, AListenerResetDuringARaiseIsNotCalledAndOneAddedRunsFromTheNextRaise) {
    int later = 0, added = 0;
    // Declared ahead of the listener, which captures them by reference and fills or empties them
    // while the list is being raised.
    Connection laterConnection, addedConnection;
    int first = 0;
    Connection firstConnection = GetParam() == 0 ? hook->AddListener([&](int) {
        ++first;
        laterConnection.Reset();
        if (!addedConnection) addedConnection = Subscribe(added);
    })
                                                 : notifier->AddCallable([&](int) {
                                                       ++first;
                                                       laterConnection.Reset();
                                                       if (!addedConnection)
                                                           addedConnection = Subscribe(added);
                                                   });
    // Subscribed after the first listener, so its turn comes later in the same raise; by then its
    // connection has been reset and it must be skipped.
    laterConnection = Subscribe(later);
    Raise();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(added, 0);
    // The listener added during the first raise runs for the first time here, hence added is 1
    // while first is 2. The check on addedConnection keeps a second one from being added.
    Raise();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(added, 1);
}

TEST_P(Connections, AListenerMayResetItsOwnConnectionWhileRaised) {
    int calls = 0;
    // The listener captures this variable by reference before it holds a connection; the
    // assignment below fills it in time for the first raise.
    Connection self;
    auto once = [&](int) {
        ++calls;
        self.Reset();
    };
    self = GetParam() == 0 ? hook->AddListener(once) : notifier->AddCallable(once);
    Raise();
    Raise();
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(HookAndNotifier, Connections, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Hook" : "Notifier"; });

TEST(ConnectionCounts, ReadOnlyTheListenersStillSubscribed) {
    Hook<> hook;
    Notifier<int> notifier;
    Counter counter;
    Connection h = hook.AddListener([] {});
    Connection n = notifier.Add(counter, &Counter::On);
    h.Reset();
    n.Reset();
    // No raise has run since the resets, so the counts must leave out removed listeners without
    // waiting for one.
    EXPECT_EQ(hook.listenerCount(), 0u);
    EXPECT_TRUE(notifier.empty());
}

TEST(ConnectionCounts, ACopiedHookKeepsItsListenerWhenTheOriginalsConnectionIsReset) {
    int calls = 0;
    Hook<> original;
    Connection c = original.AddListener([&] { ++calls; });
    // The copy has a listener of its own, which c does not govern. After the reset only the copy's
    // raise counts, giving 1.
    Hook<> copy = original;
    c.Reset();
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(ConnectionCalling, DisconnectsOnceWhenResetOrDestroyedAndNeverWhenReleased) {
    int calls = 0;
    {
        Connection c = Connection::Calling([&] { ++calls; });
        EXPECT_TRUE(c.connected());
        Connection moved = std::move(c);
        c.Reset();  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move): moved-from is empty
        EXPECT_EQ(calls, 0);
        moved.Reset();
        moved.Reset();
        EXPECT_EQ(calls, 1);
        // Nothing resets this one; leaving the block destroys it, and that makes the second call.
        Connection scoped = Connection::Calling([&] { ++calls; });
    }
    EXPECT_EQ(calls, 2);
    Connection kept = Connection::Calling([&] { ++calls; });
    // Release gives up the callable without running it, so the Reset after it finds an empty
    // connection and the count stays at 2.
    kept.Release();
    kept.Reset();
    EXPECT_EQ(calls, 2);
}

TEST(NotifierOnce, RunsAtOneRaiseAndMayBeRemovedByIdentityBeforeIt) {
    Counter a, b;
    Notifier<int> n;
    // Released because the temporary Connection would otherwise take the listener away before the
    // first raise.
    n.AddOnce(a, &Counter::On).Release();
    n.AddOnce(b, &Counter::On).Release();
    // Works although the connection was released: the listener is found by its object and member
    // function, and true reports that one was removed.
    EXPECT_TRUE(n.Remove(b, &Counter::On));
    n.Raise(1);
    n.Raise(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 0);
    EXPECT_TRUE(n.empty());
}

}  // namespace
