#include "bench/FrameCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Width = 1920;
constexpr int Height = 960;
constexpr int ScreenWidth = 1280;

// An I420 sphere of mid grey with frame `number`'s code.
struct Sphere {
    std::vector<uint8_t> luma = std::vector<uint8_t>(Width * Height, 110);
    std::vector<uint8_t> blue = std::vector<uint8_t>(Width * Height / 4, 128);
    std::vector<uint8_t> red = std::vector<uint8_t>(Width * Height / 4, 128);

    explicit Sphere(int number) { Bench::FrameCode::Draw(luma.data(), blue.data(), red.data(), Width, Height, number); }

    uint32_t Rgb(int x, int y) const {
        const double l = 1.164 * (luma[y * Width + x] - 16);
        const double u = blue[(y / 2) * (Width / 2) + x / 2] - 128;
        const double v = red[(y / 2) * (Width / 2) + x / 2] - 128;
        const auto channel = [](double value) { return static_cast<uint32_t>(std::clamp(value, 0.0, 255.0)); };
        return channel(l + 1.596 * v) << 16 | channel(l - 0.392 * u - 0.813 * v) << 8 | channel(l + 2.017 * u);
    }
};

// The screen's middle row of a perspective view of the sphere, facing `yaw` degrees of longitude with a
// horizontal field of view of `fov` degrees, nearest-neighbour as a player without filtering draws it.
std::vector<uint32_t> ViewRow(const Sphere& sphere, double yaw, double fov) {
    const double focal = ScreenWidth / 2.0 / std::tan(fov / 2 * std::numbers::pi / 180);
    std::vector<uint32_t> row(ScreenWidth);
    for (int x = 0; x < ScreenWidth; ++x) {
        const double longitude = yaw + std::atan((x + 0.5 - ScreenWidth / 2.0) / focal) * 180 / std::numbers::pi;
        const double wrapped = std::fmod(longitude + 540.0, 360.0) - 180.0;
        const int column = std::clamp(static_cast<int>((wrapped + 180.0) / 360.0 * Width), 0, Width - 1);
        row[x] = sphere.Rgb(column, Height / 2);
    }
    return row;
}

TEST(FrameCodeTest, ReadsTheNumberThroughViewsOfAnyWidthFacingAnyQuarter) {
    struct Case {
        int number;
        double yaw;
        double fov;
    };
    for (const Case& view : {Case{0, 0, 121.3}, Case{1, 0, 90}, Case{4095, 90, 121.3}, Case{1234, 180, 70},
                             Case{2047, -90, 100}, Case{777, 8, 121.3}}) {
        const Sphere sphere(view.number);
        const auto row = ViewRow(sphere, view.yaw, view.fov);
        EXPECT_EQ(Bench::FrameCode::Read(row.data(), ScreenWidth), view.number)
            << "yaw " << view.yaw << ", field of view " << view.fov;
    }
}

TEST(FrameCodeTest, TurnsDownRowsWithoutABandOrWithATornOne) {
    const std::vector<uint32_t> grey(ScreenWidth, 0x707070);
    EXPECT_EQ(Bench::FrameCode::Read(grey.data(), ScreenWidth), std::nullopt);

    // The left half of one frame over the right half of the next, as a grab taken mid-update shows it; the
    // two differ in blocks on both sides.
    auto torn = ViewRow(Sphere(1023), 0, 121.3);
    const auto next = ViewRow(Sphere(1024), 0, 121.3);
    std::copy(next.begin() + ScreenWidth / 2, next.end(), torn.begin() + ScreenWidth / 2);
    EXPECT_EQ(Bench::FrameCode::Read(torn.data(), ScreenWidth), std::nullopt);

    // Two frames blended, as a scaled or faded picture shows them: grey blocks, not a number.
    auto blended = ViewRow(Sphere(0b101010101010), 0, 121.3);
    const auto other = ViewRow(Sphere(0b010101010101), 0, 121.3);
    for (int x = 0; x < ScreenWidth; ++x) {
        const auto mix = [&](int shift) {
            return (((blended[x] >> shift) & 0xFF) + ((other[x] >> shift) & 0xFF)) / 2 << shift;
        };
        blended[x] = mix(16) | mix(8) | mix(0);
    }
    EXPECT_EQ(Bench::FrameCode::Read(blended.data(), ScreenWidth), std::nullopt);
}

} // namespace
