#pragma once

#include "platform/ui/GraphicMeshBuilder.h"

#include <cstdint>
#include <vector>

namespace Platform {

// Takes out of a canvas's quads the pixels that would never be seen: those outside the quad's mask, and those
// that a quad drawn later paints over with full alpha. A software renderer pays for every pixel of every
// triangle, so a feed of cards, each a white card under a placeholder under an opaque picture on the screen's
// background, would otherwise draw most of the screen three or four times.
//
// Only quads whose corners lie on the canvas's axes take part; others are kept whole and hide nothing. A
// quad is cut into smaller rectangles whose attributes (texture and shape coordinates) are interpolated from
// its corners, so each pixel left is drawn with the values it had. The masks and the covers are trusted only a
// pixel inside their edges, where anti-aliasing and the rasteriser's rounding cannot reach. The pieces of a
// rounded quad that lie that far inside its shape skip the shader's edge test, which gives full alpha there.
//
// `pixelsPerUnit`: framebuffer pixels to a canvas unit. Main thread.
class HiddenQuadCulling {
public:
    static void Apply(std::vector<UiVertex>& vertices, std::vector<std::uint32_t>& indices,
                      std::vector<UiBatch>& batches, float pixelsPerUnit);
};

} // namespace Platform
