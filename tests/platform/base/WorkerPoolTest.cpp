#include "platform/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using Platform::WorkerPool;

namespace {

TEST(WorkerPool, AJobThatHangsHoldsUpNoJobAfterItAndIsLeftBehindAtTheEnd) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // What the hanging job holds, to see that it lives on with the job after the pool has gone.
    auto kept = std::make_shared<int>(7);
    std::weak_ptr<int> watched = kept;
    std::atomic<int> seenAtLast = 0;
    const auto ended = std::chrono::steady_clock::now();
    {
        WorkerPool pool("Test", 100ms);
        EXPECT_TRUE(pool.WaitUntilIdle(0ms)) << "a new pool has nothing to do";
        pool.Post([released, kept = std::move(kept), &seenAtLast] {
            released.wait();
            seenAtLast = *kept;
        });
        std::promise<void> done;
        pool.Post([&done] { done.set_value(); });
        EXPECT_EQ(done.get_future().wait_for(10s), std::future_status::ready) << "the second job waits for the first";
        EXPECT_FALSE(pool.WaitUntilIdle(50ms)) << "the hanging job still runs";
        EXPECT_EQ(pool.Running(), 1);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - ended, 5s) << "the pool's end waits for the hanging job for good";
    EXPECT_FALSE(watched.expired()) << "the hanging job lost what it holds";

    release.set_value();
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (!watched.expired() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(watched.expired()) << "the job's captures outlive it";
    EXPECT_EQ(seenAtLast, 7);
}

TEST(WorkerPool, JobsOneAfterAnotherShareOneThreadAndIdleComesOnceAllHaveRun) {
    WorkerPool pool("Test", 5s);
    std::thread::id first, second;
    pool.Post([&first] { first = std::this_thread::get_id(); });
    ASSERT_TRUE(pool.WaitUntilIdle(10s));
    pool.Post([&second] { second = std::this_thread::get_id(); });
    ASSERT_TRUE(pool.WaitUntilIdle(10s));
    EXPECT_EQ(first, second) << "a new thread for every job";

    // Many at once all run, each before idle is told.
    std::atomic<int> done = 0;
    for (int job = 0; job < 50; ++job)
        pool.Post([&done] {
            std::this_thread::sleep_for(1ms);
            ++done;
        });
    ASSERT_TRUE(pool.WaitUntilIdle(20s));
    EXPECT_EQ(done, 50);
}

} // namespace
