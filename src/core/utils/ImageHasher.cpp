#include "core/utils/ImageHasher.h"

#include "platform/render/TextureReadback.h"

#include <cmath>

namespace ImageHashing {
namespace {

constexpr int HashSide = 8;

std::array<std::uint8_t, 256> CountBits() {
    std::array<std::uint8_t, 256> counts{};
    for (int value = 1; value < 256; ++value)
        counts[value] = static_cast<std::uint8_t>((value & 1) + counts[value >> 1]);
    return counts;
}

int Wrap(int index, int size, Platform::TextureWrap wrap) {
    switch (wrap) {
    case Platform::TextureWrap::Repeat: return ((index % size) + size) % size;
    case Platform::TextureWrap::Mirror: {
        const int period = ((index % (2 * size)) + 2 * size) % (2 * size);
        return period < size ? period : 2 * size - 1 - period;
    }
    case Platform::TextureWrap::Clamp: break;
    }
    return index < 0 ? 0 : index >= size ? size - 1 : index;
}

// The pixels of one texture and its bilinear filter, on the CPU.
class Sampler {
public:
    explicit Sampler(const Platform::Texture& texture)
        : _pixels(Platform::TextureReadback::Read(texture)), _wrap(texture.Wrap()) {}

    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }

    Platform::Colour Sample(float u, float v) const {
        if (_pixels.Empty()) return {};
        // Texel centres lie half a texel in from each edge.
        const float x = u * static_cast<float>(Width()) - 0.5f;
        const float y = v * static_cast<float>(Height()) - 0.5f;
        const float left = std::floor(x);
        const float top = std::floor(y);
        const float across = x - left;
        const float down = y - top;
        const int x0 = static_cast<int>(left);
        const int y0 = static_cast<int>(top);
        const Platform::Colour upper = Mix(Texel(x0, y0), Texel(x0 + 1, y0), across);
        const Platform::Colour lower = Mix(Texel(x0, y0 + 1), Texel(x0 + 1, y0 + 1), across);
        return Mix(upper, lower, down);
    }

private:
    // Written as a + (b - a) t, so that equal neighbours give their value exactly.
    static Platform::Colour Mix(Platform::Colour a, Platform::Colour b, float t) { return a + (b - a) * t; }

    Platform::Colour Texel(int x, int y) const {
        const auto pixel = _pixels.PixelAt(Wrap(x, Width(), _wrap), Wrap(y, Height(), _wrap));
        return Platform::Colour(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
    }

    Platform::Picture _pixels;
    Platform::TextureWrap _wrap;
};

template <class Visit> void SampleRegion(const Sampler& sampler, int x, int y, int width, int height, int targetWidth,
                                         int targetHeight, Visit visit) {
    if (sampler.Width() <= 0 || sampler.Height() <= 0) return;
    const auto textureWidth = static_cast<float>(sampler.Width());
    const auto textureHeight = static_cast<float>(sampler.Height());
    const float uStart = static_cast<float>(x) / textureWidth;
    const float uSpan = (uStart + static_cast<float>(width) / textureWidth) - uStart;
    const float vStart = static_cast<float>(y) / textureHeight;
    const float vSpan = (vStart + static_cast<float>(height) / textureHeight) - vStart;
    for (int row = 0; row < targetHeight; ++row) {
        const float v = vStart + vSpan * (static_cast<float>(row) / static_cast<float>(targetHeight));
        for (int column = 0; column < targetWidth; ++column) {
            const float u = uStart + uSpan * (static_cast<float>(column) / static_cast<float>(targetWidth));
            visit(row * targetWidth + column, sampler.Sample(u, v));
        }
    }
}

std::size_t Count(int targetWidth, int targetHeight) {
    return targetWidth > 0 && targetHeight > 0 ? static_cast<std::size_t>(targetWidth) * targetHeight : 0;
}

} // namespace

const std::array<std::uint8_t, 256> ImageHasher::bitCounts = CountBits();

std::uint64_t ImageHasher::AverageHash(const Platform::Texture& image, int x, int y, int width, int height) {
    const auto samples = ScaleTextureToGrayscaleArray(image, x, y, width, height, HashSide, HashSide);
    int sum = 0;
    for (std::uint8_t sample : samples) sum += sample;
    const int mean = sum / HashSide / HashSide;
    std::uint64_t hash = 0;
    for (std::size_t k = 0; k < samples.size(); ++k)
        if (samples[k] >= mean) hash |= std::uint64_t{1} << (63 - k);
    return hash;
}

double ImageHasher::Similarity(std::uint64_t hash1, std::uint64_t hash2) {
    const int distance = BitCount(hash1 ^ hash2);
    return static_cast<double>((64 - distance) * 100) / 64.0;
}

std::vector<Platform::Colour> ImageHasher::ScaleTextureToColorsArray(const Platform::Texture& source, int x, int y,
                                                                     int width, int height, int targetWidth,
                                                                     int targetHeight) {
    std::vector<Platform::Colour> colours(Count(targetWidth, targetHeight));
    SampleRegion(Sampler(source), x, y, width, height, targetWidth, targetHeight,
                 [&](int index, Platform::Colour colour) { colours[index] = colour; });
    return colours;
}

std::vector<std::uint8_t> ImageHasher::ScaleTextureToGrayscaleArray(const Platform::Texture& source, int x, int y,
                                                                    int width, int height, int targetWidth,
                                                                    int targetHeight) {
    std::vector<std::uint8_t> greys(Count(targetWidth, targetHeight));
    SampleRegion(Sampler(source), x, y, width, height, targetWidth, targetHeight,
                 [&](int index, Platform::Colour colour) {
                     const float grey = (colour.z * 0.114f + (colour.x * 0.299f + colour.y * 0.587f)) * 255.0f;
                     greys[index] = static_cast<std::uint8_t>(static_cast<int>(grey));
                 });
    return greys;
}

int ImageHasher::BitCount(std::uint64_t value) {
    int count = 0;
    while (value != 0) {
        count += bitCounts[value & 0xFF];
        value >>= 8;
    }
    return count;
}

} // namespace ImageHashing
