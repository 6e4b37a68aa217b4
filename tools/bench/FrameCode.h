#pragma once

#include <cstdint>
#include <optional>

namespace Bench {

// The band that carries each frame's number in the benchmark clips: a red marker, sixteen black or white
// blocks and a green marker along the equator, drawn at four longitudes so that one of them is straight ahead
// whichever quarter a player faces at start. Twelve blocks hold the number and four a check, so that a grab
// taken while a frame was half drawn, or blended by scaling, is turned down rather than misread.
class FrameCode {
public:
    static constexpr int NumberBits = 12;
    static constexpr int CheckBits = 4;
    static constexpr int Blocks = NumberBits + CheckBits;
    static constexpr int LargestNumber = (1 << NumberBits) - 1;
    static constexpr double BlockDegrees = 3.0;
    static constexpr double MarkerDegrees = 3.0;
    static constexpr double HalfSpanDegrees = Blocks * BlockDegrees / 2; // from the band's middle to a marker
    static constexpr double HalfHeightDegrees = 6.0;

    // Draws frame `number` into an I420 picture of an equirectangular sphere, `width` x `height` pixels.
    static void Draw(uint8_t* luma, uint8_t* blue, uint8_t* red, int width, int height, int number);

    // Reads the number off one row of a screen grab, 32-bit pixels with blue in the lowest byte, in which the
    // band shows through a perspective view of any field of view. Nothing when no band, or no sound one.
    static std::optional<int> Read(const uint32_t* row, int width);

private:
    static uint16_t Word(int number);
    // The number from the blocks of a view with its centre at `middle`, `focal` pixels a radian, turned
    // `turn` degrees from the band's middle; nothing when a block is unclear or the check fails.
    static std::optional<int> ReadBlocks(const uint32_t* row, int width, double middle, double focal, double turn);
};

} // namespace Bench
