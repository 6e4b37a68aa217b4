#pragma once

#include "samples/Landscape.h"
#include "samples/Picture.h"

#include <cstdint>
#include <vector>

namespace Samples {

enum class Eye { Left, Right, Centre };

// Where a picture is taken from and how it is projected.
struct Viewpoint {
    enum class Kind { Panorama, Window };
    Kind kind = Kind::Panorama;
    // Panorama: the whole sphere, equirectangular: headings from south through west, north (the middle
    // column), east and back to south across the width, the zenith at the top. Each eye looks from its own
    // side of the head as it turns, so that near things stand apart between the two eyes all the way round.
    Eye eye = Eye::Centre;
    // Window: a pinhole camera at eye height looking at `heading` and `elevation` (radians) with a horizontal
    // field of view of `fieldOfView` radians.
    float heading = 0;
    float elevation = 0;
    float fieldOfView = 1.2f;

    static Viewpoint Panorama(Eye eye) { return {Kind::Panorama, eye}; }
    static Viewpoint Window(float heading, float elevation, float fieldOfView) {
        return {Kind::Window, Eye::Centre, heading, elevation, fieldOfView};
    }
};

// Renders the landscape from a viewpoint. Every picture is rendered on all cores; calls return when it is done.
class Views {
public:
    explicit Views(const Landscape& landscape) : _landscape(landscape) {}

    // A still picture; `supersample` renders that many times finer in each direction and averages, for
    // smooth edges.
    Picture Render(const Viewpoint& viewpoint, const Moment& moment, int width, int height, int supersample = 1) const;

    // The frames of a video from one viewpoint. The first frame is rendered whole; later ones redo only the
    // pixels where something moves, which makes them many times cheaper.
    class Footage {
    public:
        Footage(const Landscape& landscape, const Viewpoint& viewpoint, int width, int height);
        const Picture& Frame(const Moment& moment);

    private:
        const Landscape& _landscape;
        Viewpoint _viewpoint;
        Picture _picture;
        std::vector<Landscape::Change> _changes; // empty until the first frame
    };

private:
    const Landscape& _landscape;
};

} // namespace Samples
