#include "platform/base/Future.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/base/Math.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Platform;

namespace {

Task<int> AddLater(Future<int> a, int b) { co_return co_await a + b; }

Task<> Outer(Future<int> a, int& out) { out = co_await AddLater(std::move(a), 2); }

TEST(Task, ResumesWhenAFutureCompletesOnTheMainThread) {
    Promise<int> promise;
    int out = 0;
    auto task = Outer(promise.GetFuture(), out);
    EXPECT_FALSE(task.Done());
    std::thread worker([&] { MainThreadQueue::Instance().Post([promise] { promise.Complete(40); }); });
    worker.join();
    EXPECT_EQ(MainThreadQueue::Instance().RunPending(), 1);
    EXPECT_TRUE(task.Done());
    EXPECT_EQ(out, 42);
}

TEST(Task, DestroyingAWaitingTaskCancelsWhatItAwaits) {
    Promise<int> promise;
    bool cancelled = false;
    promise.OnCancel([&] { cancelled = true; });
    int out = 0;
    { auto task = Outer(promise.GetFuture(), out); }
    EXPECT_TRUE(cancelled);
    promise.Complete(1); // a late completion is ignored
    EXPECT_EQ(out, 0);
}

TEST(Task, ExceptionsReachTheAwaiter) {
    Promise<int> promise;
    int out = 0;
    auto task = Outer(promise.GetFuture(), out);
    promise.Fail(std::make_exception_ptr(std::runtime_error("no")));
    ASSERT_TRUE(task.Done());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST(Math, EulerAnglesFollowTheFramesConventions) {
    // A positive pitch tilts the view down, a positive yaw turns it right.
    const Vec3 down = FromEuler({30, 0, 0}) * Forward;
    EXPECT_LT(down.y, -0.49f);
    const Vec3 right = FromEuler({0, 90, 0}) * Forward;
    EXPECT_NEAR(right.x, 1, 1e-5);
    // Round trip through Euler angles.
    const Vec3 angles{20, 135, 10};
    const Vec3 back = ToEuler(FromEuler(angles));
    EXPECT_NEAR(back.x, angles.x, 1e-3);
    EXPECT_NEAR(back.y, angles.y, 1e-3);
    EXPECT_NEAR(back.z, angles.z, 1e-3);
}

TEST(Math, LookRotationIsSafeAlongZeroAndVertical) {
    EXPECT_EQ(LookRotation({0, 0, 0}), Identity());
    const Quat up = LookRotation({0, 5, 0});
    const Vec3 forward = up * Forward;
    EXPECT_NEAR(forward.y, 1, 1e-5);
    EXPECT_FALSE(std::isnan(up.w));
    const Vec3 f = LookRotation({1, 0, 1}) * Forward;
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5);
}

} // namespace
