/*
 * Renders pictures by sending a ray through the centre of each pixel and storing the colour the
 * landscape gives for it. Rows are shared out among threads that write only to their own row, so
 * no locks are needed, but the landscape is asked from several threads at once. Render starts
 * afresh on each call, while Footage carries its picture and a map of changing pixels from frame
 * to frame.
 */
#include "samples/Views.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace Samples {
namespace {

constexpr float Pi = 3.14159265f;

// Runs `work` for every row, spread over all cores.
void ForEachRow(int rows, const std::function<void(int)>& work) {
    // hardware_concurrency may return 0 when the count is unknown; at least one worker must run.
    const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::atomic<int> next = 0;
    // Declared after `next` so that it is destroyed first: the jthreads join there, while the
    // counter they share still exists, and the function returns only when every row is done.
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(std::min(threads, rows)));
    for (int thread = 0; thread < std::min(threads, rows); ++thread)
        workers.emplace_back([&] {
            for (int row = next++; row < rows; row = next++) work(row);
        });
}

// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. The clamp comes before the cast,
// which is undefined for a float out of the byte's range.
void Store(std::uint8_t* pixel, glm::vec3 colour) {
    for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(std::clamp(colour[channel] * 255.0f + 0.5f, 0.0f, 255.0f));
}

float EyeSide(Eye eye) {
    switch (eye) {
    case Eye::Left: return -0.5f;
    case Eye::Right: return 0.5f;
    default: return 0;
    }
}

// The ray through each pixel of a picture of a given size from a viewpoint.
class Projection {
public:
    Projection(const Viewpoint& viewpoint, int width, int height)
        : _viewpoint(viewpoint), _width(static_cast<float>(width)), _height(static_cast<float>(height)) {
        if (viewpoint.kind == Viewpoint::Kind::Panorama) {
            _pixelAngle = Pi / _height;
            return;
        }
        _forward = Landscape::Direction(viewpoint.heading, viewpoint.elevation);
        // `_forward` must not point straight up or down, where the cross product is zero and has
        // no direction to normalize.
        _right = glm::normalize(glm::cross(_forward, glm::vec3(0, 1, 0)));
        _up = glm::cross(_right, _forward);
        _halfWidth = std::tan(viewpoint.fieldOfView * 0.5f);
        _halfHeight = _halfWidth * _height / _width;
        _pixelAngle = 2 * _halfWidth / _width;
    }

    float PixelAngle() const { return _pixelAngle; }

    Ray At(int x, int y) const {
        const float across = (static_cast<float>(x) + 0.5f) / _width;
        const float down = (static_cast<float>(y) + 0.5f) / _height;
        if (_viewpoint.kind == Viewpoint::Kind::Window) {
            const float u = (2 * across - 1) * _halfWidth;
            const float v = (1 - 2 * down) * _halfHeight;
            return {{0, Landscape::EyeHeight, 0}, glm::normalize(_forward + u * _right + v * _up)};
        }
        // The top row looks almost straight up and the middle column along heading 0; three
        // quarters across is heading Pi / 2.
        const float elevation = (0.5f - down) * Pi;
        const float heading = (across - 0.5f) * 2 * Pi;
        // Looking straight up or down, both eyes see alike: the separation fades towards the poles.
        const float separation = EyeSide(_viewpoint.eye) * Landscape::EyeSeparation * std::cos(elevation);
        const glm::vec3 right{std::cos(heading), 0, std::sin(heading)};
        return {glm::vec3(0, Landscape::EyeHeight, 0) + separation * right, Landscape::Direction(heading, elevation)};
    }

private:
    Viewpoint _viewpoint;
    float _width, _height;
    float _pixelAngle = 0;
    glm::vec3 _forward{0}, _right{0}, _up{0};
    float _halfWidth = 0, _halfHeight = 0;
};

} // namespace

Picture Views::Render(const Viewpoint& viewpoint, const Moment& moment, int width, int height, int supersample) const {
    const int fineWidth = width * supersample;
    const int fineHeight = height * supersample;
    Picture picture(fineWidth, fineHeight);
    const Projection projection(viewpoint, fineWidth, fineHeight);
    ForEachRow(fineHeight, [&](int y) {
        std::uint8_t* row = picture.Row(y);
        for (int x = 0; x < fineWidth; ++x)
            Store(row + static_cast<std::ptrdiff_t>(x) * 3,
                  _landscape.Shade(projection.At(x, y), moment, projection.PixelAngle()));
    });
    return supersample > 1 ? picture.ScaledDown(width, height) : picture;
}

Views::Footage::Footage(const Landscape& landscape, const Viewpoint& viewpoint, int width, int height)
    : _landscape(landscape), _viewpoint(viewpoint), _picture(width, height) {}

// The returned picture is the one the next call draws over, so a frame to be kept must be copied.
// Calls must not overlap.
const Picture& Views::Footage::Frame(const Moment& moment) {
    const int width = _picture.Width();
    const Projection projection(_viewpoint, width, _picture.Height());
    // Read before the resize, which makes `_changes` non-empty; the workers need the answer for
    // the whole frame.
    const bool first = _changes.empty();
    if (first) _changes.resize(static_cast<size_t>(width) * _picture.Height());
    ForEachRow(_picture.Height(), [&](int y) {
        std::uint8_t* row = _picture.Row(y);
        Landscape::Change* changes = _changes.data() + static_cast<size_t>(y) * width;
        // The viewpoint is fixed, so a pixel's ray and its entry in `changes` hold for all frames.
        // A pixel marked None keeps its bytes from the first frame, All is shaded in full, and the
        // rest get the sky alone.
        for (int x = 0; x < width; ++x) {
            if (first)
                changes[x] = _landscape.Changes(projection.At(x, y));
            else if (changes[x] == Landscape::Change::None)
                continue;
            const Ray ray = projection.At(x, y);
            Store(row + static_cast<std::ptrdiff_t>(x) * 3, first || changes[x] == Landscape::Change::All
                                                                ? _landscape.Shade(ray, moment, projection.PixelAngle())
                                                                : _landscape.ShadeSky(ray, moment));
        }
    });
    return _picture;
}

} // namespace Samples
