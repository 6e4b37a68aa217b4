#include "platform/base/WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

using namespace std::chrono_literals;
using Platform::WorkerThread;

namespace {

TEST(WorkerThread, IsIdleOnlyOnceNoJobWaitsOrRuns) {
    WorkerThread worker("Test");
    EXPECT_TRUE(worker.WaitUntilIdle(0ms)) << "a new worker has nothing to do";

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done = 0;
    worker.Post([released] { released.wait(); });
    worker.Post([&done] { ++done; });
    // A job that hangs keeps the worker busy however long one waits; the wait ends at its limit.
    EXPECT_FALSE(worker.WaitUntilIdle(50ms));
    EXPECT_EQ(done, 0);

    release.set_value();
    EXPECT_TRUE(worker.WaitUntilIdle(30s));
    EXPECT_EQ(done, 1) << "idle comes after the job that waited, not between the two";
}

} // namespace
