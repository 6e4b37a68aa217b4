#include "TemporaryFolder.h"

#include "platform/linux/IioAttitudeSensor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <thread>

using namespace Platform;

namespace {

// A sysfs tree of industrial-I/O devices in a temporary folder, as the kernel lays it out: an accelerometer
// and a gyroscope, each a folder of one-number files, mounted turned in the device.
class FakeIioTree {
public:
    // The chips' x axis runs along the device's top edge, their y axis towards its left edge.
    static constexpr const char* TurnedMount = "0, -1, 0; 1, 0, 0; 0, 0, 1";
    // Raw counts per m/s² and per rad/s, the inverse of the scale files below.
    static constexpr float AccelCounts = 1000, GyroCounts = 100;

    explicit FakeIioTree(bool withGyroscope = true) {
        Write("iio:device0/name", "accelerometer");
        Write("iio:device0/in_accel_scale", "0.001");
        Write("iio:device0/in_accel_x_offset", "-5");
        Write("iio:device0/in_accel_mount_matrix", TurnedMount);
        if (withGyroscope) {
            Write("iio:device1/in_anglvel_scale", "0.01");
            Write("iio:device1/mount_matrix", TurnedMount);
            SetRates(Vec3(0));
        }
        SetAcceleration({0, 0, 9.80665f});
    }

    // Values in the device's frame, written as the turned chips would report them.
    void SetAcceleration(Vec3 device) {
        const Vec3 chip = ChipAxes(device);
        // The offset file takes 5 counts away from x.
        WriteAxes("iio:device0/in_accel", chip * AccelCounts + Vec3(5, 0, 0));
    }
    void SetRates(Vec3 device) { WriteAxes("iio:device1/in_anglvel", ChipAxes(device) * GyroCounts); }

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    static Vec3 ChipAxes(Vec3 device) { return {device.y, -device.x, device.z}; }
    void WriteAxes(const std::string& prefix, Vec3 values) {
        for (int axis = 0; axis < 3; ++axis)
            Write(fmt::format("{}_{}_raw", prefix, "xyz"[axis]), fmt::format("{}\n", std::lround(values[axis])));
    }
    void Write(const std::string& name, const std::string& text) { TemporaryFolder::WriteFile(_folder / name, text); }

    TemporaryFolder _folder;
};

constexpr float G = 9.80665f;

float DegreesBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(IioAttitudeSensor, OrientationFollowsTheAccelerometerThroughTheMountMatrix) {
    FakeIioTree tree;
    const auto sensor = IioAttitudeSensor::Open(tree.Path(), SensorSampling::ByCaller);
    ASSERT_TRUE(sensor);
    EXPECT_EQ(sensor->Orientation(), DeviceOrientation::Portrait) << "before any reading";

    struct Case {
        Vec3 acceleration; // device frame; at rest it points up
        DeviceOrientation expected;
    };
    const Case cases[] = {
        {{0, G, 0}, DeviceOrientation::Portrait},
        {{G, 0, 0}, DeviceOrientation::LandscapeLeft},               // right edge up
        {{0.7f * G, 0.7f * G, 0}, DeviceOrientation::LandscapeLeft}, // halfway: stays as it was
        {{0, -G, 0}, DeviceOrientation::PortraitUpsideDown},
        {{-G, 0, 0}, DeviceOrientation::LandscapeRight},
        {{0, 0, G}, DeviceOrientation::FaceUp},
        {{0, 0, -G}, DeviceOrientation::FaceDown},
        {{0, 0, 0}, DeviceOrientation::FaceDown}, // falling: no say
    };
    for (const auto& c : cases) {
        tree.SetAcceleration(c.acceleration);
        sensor->Sample(0.2f);
        EXPECT_EQ(sensor->Orientation(), c.expected) << c.acceleration.x << ", " << c.acceleration.y;
    }
}

TEST(IioAttitudeSensor, FusesKnownTurnsWhileEnabledOnly) {
    FakeIioTree tree;
    const auto sensor = IioAttitudeSensor::Open(tree.Path(), SensorSampling::ByCaller);
    ASSERT_TRUE(sensor && sensor->Supported());
    tree.SetAcceleration({0, G, 0}); // held upright
    sensor->Sample(0.01f);
    EXPECT_EQ(sensor->Attitude(), Identity()) << "disabled";
    EXPECT_EQ(sensor->Gravity(), Vec3(0));

    sensor->SetEnabled(true);
    EXPECT_LT(DegreesBetween(sensor->Attitude() * Vec3(0, 0, -1), {0, 1, 0}), 0.5f)
        << "from the last reading, before the next: the back faces the heading";
    sensor->Sample(0.01f);
    EXPECT_LT(glm::distance(sensor->Gravity(), Vec3(0, -1, 0)), 0.01f) << "scale and offset applied";

    // Turned right (clockwise from above, about the device's upright y axis) at 45°/s for two seconds.
    tree.SetRates({0, glm::radians(-45.0f), 0});
    for (int step = 0; step < 200; ++step) sensor->Sample(0.01f);
    EXPECT_LT(DegreesBetween(sensor->Attitude() * Vec3(0, 0, -1), {1, 0, 0}), 1.5f) << "the back faces east";

    // Switched off and on, the heading starts again from where the device points.
    sensor->SetEnabled(false);
    EXPECT_EQ(sensor->Attitude(), Identity());
    sensor->SetEnabled(true);
    tree.SetRates(Vec3(0));
    sensor->Sample(0.01f);
    EXPECT_LT(DegreesBetween(sensor->Attitude() * Vec3(0, 0, -1), {0, 1, 0}), 0.5f);
}

TEST(IioAttitudeSensor, ReadsOnItsOwnThread) {
    FakeIioTree tree;
    tree.SetAcceleration({0, G, 0});
    const auto sensor = IioAttitudeSensor::Open(tree.Path());
    ASSERT_TRUE(sensor);
    const auto waitFor = [](const auto& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return condition();
    };
    tree.SetAcceleration({G, 0, 0});
    EXPECT_TRUE(waitFor([&] { return sensor->Orientation() == DeviceOrientation::LandscapeLeft; }));
    sensor->SetEnabled(true);
    EXPECT_TRUE(waitFor([&] {
        return DegreesBetween(sensor->Attitude() * Vec3(1, 0, 0), {0, 0, 1}) < 1;
    })) << "the right edge is up";
}

TEST(IioAttitudeSensor, WithoutAGyroscopeOnlyTheOrientation) {
    FakeIioTree tree(false);
    const auto sensor = IioAttitudeSensor::Open(tree.Path(), SensorSampling::ByCaller);
    ASSERT_TRUE(sensor);
    EXPECT_FALSE(sensor->Supported());
    sensor->SetEnabled(true);
    EXPECT_FALSE(sensor->Enabled());
    tree.SetAcceleration({-G, 0, 0});
    sensor->Sample(0.2f);
    EXPECT_EQ(sensor->Orientation(), DeviceOrientation::LandscapeRight);
    EXPECT_EQ(sensor->Attitude(), Identity());

    TemporaryFolder empty;
    EXPECT_FALSE(IioAttitudeSensor::Open(empty.Path()));
    EXPECT_FALSE(IioAttitudeSensor::Open(empty / "missing"));
}

TEST(IioChannel, MountMatrixIsReadRowsFirst) {
    const glm::mat3 turned = IioChannel::ParseMountMatrix("0, -1, 0; 1, 0, 0; 0, 0, 1\n");
    EXPECT_EQ(turned * Vec3(1, 0, 0), Vec3(0, 1, 0));
    EXPECT_EQ(turned * Vec3(0, 1, 0), Vec3(-1, 0, 0));
    for (const char* bad : {"", "1, 0, 0; 0, 1, 0", "a, b, c; 1, 0, 0; 0, 0, 1", "1,0,0;0,1,0;0,0,1;1"})
        EXPECT_EQ(IioChannel::ParseMountMatrix(bad), glm::mat3(1)) << bad;
}

} // namespace
