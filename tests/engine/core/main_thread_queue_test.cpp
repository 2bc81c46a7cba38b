/*
 * Checks that queued work runs inside Drain, on the thread that calls it, and that delays follow
 * the time passed to Drain. No test sleeps; time is just a number.
 */
#include "engine/core/main_thread_queue.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using engine::MainThreadQueue;

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsAtTheNextDrainOnTheDrainingThread) {
    MainThreadQueue queue;
    std::thread::id ranOn;
    std::thread poster([&] { queue.Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining makes the post complete and lets ranOn be read here without a lock.
    poster.join();
    // A default id stands for no thread, so the work has not run.
    EXPECT_EQ(ranOn, std::thread::id{});
    queue.Drain(0.0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(2); });
    });
    queue.Drain(0.0);
    EXPECT_EQ(order, (std::vector<int>{1}));
    queue.Drain(0.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueue, DelayedWorkRunsInTheFirstDrainAtOrPastItsDueTime) {
    MainThreadQueue queue;
    // Sets the time that delays count from: the work below falls due at 11.0 and 10.5.
    queue.Drain(10.0);
    std::vector<int> order;
    queue.PostAfter(1.0, [&] { order.push_back(1); });
    queue.PostAfter(0.5, [&] { order.push_back(2); });
    queue.Post([&] { order.push_back(3); });
    queue.Drain(10.25);
    EXPECT_EQ(order, (std::vector<int>{3}));
    queue.Drain(10.5);
    EXPECT_EQ(order, (std::vector<int>{3, 2}));
    queue.Drain(10.75);
    EXPECT_EQ(order, (std::vector<int>{3, 2}));
    queue.Drain(11.0);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
