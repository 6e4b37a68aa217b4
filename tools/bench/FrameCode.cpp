#include "bench/FrameCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Bench {
namespace {

constexpr std::array<double, 4> BandLongitudes{0.0, 90.0, 180.0, -90.0};

// Limited-range colours as an encoder expects them.
struct Yuv {
    uint8_t y, u, v;
};
constexpr Yuv Black{16, 128, 128};
constexpr Yuv White{235, 128, 128};
constexpr Yuv Red{81, 90, 240};
constexpr Yuv Green{145, 54, 34};

struct Rgb {
    int r, g, b;
};

Rgb Split(uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

bool IsRed(Rgb c) { return c.r > 150 && c.g < 100 && c.b < 100; }
bool IsGreen(Rgb c) { return c.g > 150 && c.r < 110 && c.b < 110; }

// Angle from the band's middle to longitude `degrees`, in -180..180.
double Around(double degrees, double middle) {
    double offset = std::fmod(degrees - middle + 540.0, 360.0) - 180.0;
    return offset;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

} // namespace

uint16_t FrameCode::Word(int number) {
    const auto n = static_cast<unsigned>(number) & LargestNumber;
    const unsigned check = (n ^ (n >> 4) ^ (n >> 8) ^ 0x5u) & 0xFu;
    return static_cast<uint16_t>((n << CheckBits) | check);
}

void FrameCode::Draw(uint8_t* luma, uint8_t* blue, uint8_t* red, int width, int height, int number) {
    const uint16_t word = Word(number);
    const double half = HalfSpanDegrees + MarkerDegrees;
    const int top = static_cast<int>(std::lround((90.0 - HalfHeightDegrees) / 180.0 * height)) & ~1;
    const int bottom = static_cast<int>(std::lround((90.0 + HalfHeightDegrees) / 180.0 * height)) & ~1;
    for (int x = 0; x < width; x += 2) {
        // Pairs of columns, so that each chroma sample lies under one colour.
        const double longitude = (x + 1.0) / width * 360.0 - 180.0;
        std::optional<Yuv> colour;
        for (double middle : BandLongitudes) {
            const double offset = Around(longitude, middle);
            if (std::abs(offset) >= half) continue;
            if (offset < -HalfSpanDegrees) {
                colour = Red;
            } else if (offset >= HalfSpanDegrees) {
                colour = Green;
            } else {
                const int block = static_cast<int>((offset + HalfSpanDegrees) / BlockDegrees);
                const bool set = (word >> (Blocks - 1 - block)) & 1u;
                colour = set ? White : Black;
            }
        }
        if (!colour) continue;
        for (int y = top; y < bottom; ++y) {
            luma[y * width + x] = colour->y;
            luma[y * width + x + 1] = colour->y;
        }
        for (int y = top / 2; y < bottom / 2; ++y) {
            blue[y * (width / 2) + x / 2] = colour->u;
            red[y * (width / 2) + x / 2] = colour->v;
        }
    }
}

std::optional<int> FrameCode::ReadBlocks(const uint32_t* row, int width, double middle, double focal, double turn) {
    unsigned word = 0;
    for (int block = 0; block < Blocks; ++block) {
        const double angle = turn - HalfSpanDegrees + (block + 0.5) * BlockDegrees;
        const int at = static_cast<int>(std::lround(middle + focal * std::tan(Radians(angle))));
        int sum = 0;
        for (int dx = -1; dx <= 1; ++dx) {
            const Rgb c = Split(row[std::clamp(at + dx, 0, width - 1)]);
            sum += (c.r + c.g + c.b) / 3;
        }
        const int level = sum / 3;
        if (level > 70 && level < 170) return std::nullopt; // between black and white: a blend or a tear
        word = (word << 1) | (level >= 170 ? 1u : 0u);
    }
    const int number = static_cast<int>(word >> CheckBits);
    if (Word(number) != word) return std::nullopt;
    return number;
}

std::optional<int> FrameCode::Read(const uint32_t* row, int width) {
    // The inner edges of the markers lie at a known angle either side of the middle; where they fall on the
    // screen gives the view's middle and focal length, and so where each block is.
    for (int x = 0; x < width;) {
        if (!IsRed(Split(row[x]))) {
            ++x;
            continue;
        }
        const int redStart = x;
        while (x < width && IsRed(Split(row[x]))) ++x;
        const int redEnd = x;
        if (redEnd - redStart < 2) continue;
        int greenStart = x;
        while (greenStart < width && !IsGreen(Split(row[greenStart])) && !IsRed(Split(row[greenStart]))) ++greenStart;
        if (greenStart >= width || !IsGreen(Split(row[greenStart]))) continue;
        int greenEnd = greenStart;
        while (greenEnd < width && IsGreen(Split(row[greenEnd]))) ++greenEnd;
        if (greenEnd - greenStart < 2) continue;

        // First as a view that faces the band's middle, as players do at start; then as a view from the
        // screen's middle turned to either side, where the band's middle lies off the screen's.
        const double left = redEnd;
        const double right = greenStart;
        const double facing = (left + right) / 2.0;
        if (auto number = ReadBlocks(row, width, facing, (right - left) / 2.0 / std::tan(Radians(HalfSpanDegrees)), 0))
            return number;
        const double middle = width / 2.0;
        const auto mismatch = [&](double turn) {
            return (left - middle) * std::tan(Radians(turn + HalfSpanDegrees)) -
                   (right - middle) * std::tan(Radians(turn - HalfSpanDegrees));
        };
        double low = -(89.0 - HalfSpanDegrees);
        double high = 89.0 - HalfSpanDegrees;
        if ((mismatch(low) < 0) == (mismatch(high) < 0)) continue;
        for (int step = 0; step < 60; ++step) {
            const double turn = (low + high) / 2;
            ((mismatch(turn) < 0) == (mismatch(low) < 0) ? low : high) = turn;
        }
        const double turn = (low + high) / 2;
        const double focal = (right - middle) / std::tan(Radians(turn + HalfSpanDegrees));
        if (focal <= 0) continue;
        if (auto number = ReadBlocks(row, width, middle, focal, turn)) return number;
    }
    return std::nullopt;
}

} // namespace Bench
