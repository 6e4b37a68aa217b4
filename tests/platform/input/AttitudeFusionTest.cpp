#include "platform/input/AttitudeFusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Platform;

namespace {

constexpr float G = AttitudeFusion::StandardGravity;
const Vec3 WorldUp{0, 0, 1}, North{0, 1, 0}, West{-1, 0, 0};
const Vec3 DeviceTop{0, 1, 0}, DeviceBack{0, 0, -1}, DeviceRight{1, 0, 0};

float DegreesBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// What a still accelerometer reads in a device of the given attitude: the reaction to gravity, pointing up.
Vec3 AccelerationAt(Quat attitude) { return glm::inverse(attitude) * (WorldUp * G); }

TEST(AttitudeFusion, FirstSampleTakesTiltFromGravityAndHeadingFromTheBack) {
    struct Case {
        std::string held;
        Vec3 acceleration;
        Vec3 deviceAxis, worldDirection;
    };
    const Case cases[] = {
        {"flat, screen up: the identity", {0, 0, G}, DeviceTop, North},
        {"flat, screen up: the identity", {0, 0, G}, DeviceRight, {1, 0, 0}},
        {"upright: the back faces the heading", {0, G, 0}, DeviceBack, North},
        {"upright: the top edge is up", {0, G, 0}, DeviceTop, WorldUp},
        {"on its side, right edge up: the back faces the heading", {G, 0, 0}, DeviceBack, North},
        {"on its side, right edge up", {G, 0, 0}, DeviceRight, WorldUp},
    };
    for (const auto& c : cases) {
        AttitudeFusion fusion;
        fusion.Update(c.acceleration, Vec3(0), 0.01f);
        EXPECT_LT(DegreesBetween(fusion.Attitude() * c.deviceAxis, c.worldDirection), 0.1f) << c.held;
    }
}

TEST(AttitudeFusion, IntegratesTurnsOfKnownRate) {
    // Lying flat and turned anticlockwise (seen from above) a quarter round: the top edge goes from north to west.
    AttitudeFusion flat;
    flat.Update({0, 0, G}, Vec3(0), 0.01f);
    for (int step = 0; step < 100; ++step) flat.Update({0, 0, G}, {0, 0, glm::radians(90.0f)}, 0.01f);
    EXPECT_LT(DegreesBetween(flat.Attitude() * DeviceTop, West), 1.0f);

    // Picked up from the table about its right edge, the accelerometer following: it ends upright, back north.
    AttitudeFusion rising;
    Quat truth = Identity();
    rising.Update(AccelerationAt(truth), Vec3(0), 0.01f);
    const Vec3 rate{glm::radians(90.0f), 0, 0};
    for (int step = 0; step < 100; ++step) {
        truth = truth * glm::angleAxis(glm::radians(0.9f), Vec3(1, 0, 0));
        rising.Update(AccelerationAt(truth), rate, 0.01f);
    }
    EXPECT_LT(DegreesBetween(rising.Attitude() * DeviceBack, North), 1.0f);
    EXPECT_LT(DegreesBetween(rising.Attitude() * DeviceTop, WorldUp), 1.0f);
}

TEST(AttitudeFusion, AccelerometerHoldsTheTiltAgainstGyroscopeDrift) {
    // A gyroscope that reads 0.05 rad/s about x on a still phone would tip it by 57° in 20 s.
    AttitudeFusion fusion;
    for (int step = 0; step < 2000; ++step) fusion.Update({0, G, 0}, {0.05f, 0, 0}, 0.01f);
    EXPECT_LT(DegreesBetween(fusion.Attitude() * DeviceTop, WorldUp), 3.0f);
    EXPECT_LT(glm::distance(fusion.Gravity(), Vec3(0, -1, 0)), 1e-4f);

    // A shake of twice gravity says nothing of the tilt, and moves nothing.
    const Quat before = fusion.Attitude();
    fusion.Update({0, 2 * G, 2 * G}, Vec3(0), 0.01f);
    EXPECT_LT(DegreesBetween(fusion.Attitude() * DeviceTop, before * DeviceTop), 0.01f);
}

} // namespace
