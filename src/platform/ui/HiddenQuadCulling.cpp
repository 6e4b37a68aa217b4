#include "platform/ui/HiddenQuadCulling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace Platform {
namespace {

// An axis-aligned rectangle in canvas units.
struct Box {
    float left, bottom, right, top;

    bool Empty() const { return !(left < right && bottom < top); }
    float Area() const { return Empty() ? 0 : (right - left) * (top - bottom); }
    Box Inset(float by) const { return {left + by, bottom + by, right - by, top - by}; }
    Box Intersect(const Box& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
};

// Appends to `out` the parts of `box` outside `cut`: at most four.
void Subtract(const Box& box, const Box& cut, std::vector<Box>& out) {
    const Box overlap = box.Intersect(cut);
    if (overlap.Empty()) {
        out.push_back(box);
        return;
    }
    if (box.bottom < overlap.bottom) out.push_back({box.left, box.bottom, box.right, overlap.bottom});
    if (overlap.top < box.top) out.push_back({box.left, overlap.top, box.right, box.top});
    if (box.left < overlap.left) out.push_back({box.left, overlap.bottom, overlap.left, overlap.top});
    if (overlap.right < box.right) out.push_back({overlap.right, overlap.bottom, box.right, overlap.top});
}

// Whether a piece of a rounded quad still needs the shader's edge test: well inside the shape it gives full
// alpha, and a software renderer that skips it there spends less on each pixel.
enum class EdgeTest { Kept, Skipped };

// Covers hide nothing smaller than this, in square pixels; so many covers are kept at most, the topmost first.
constexpr float SmallestCover = 64;
constexpr std::size_t MostCovers = 64;

// One quad as the builder made it: corners bottom left, top left, top right, bottom right.
class Quad {
public:
    explicit Quad(std::span<const UiVertex, 4> corners) : _corners(corners) {}

    bool Straight() const {
        const UiVertex* c = _corners.data();
        return c[0].position.x == c[1].position.x && c[2].position.x == c[3].position.x &&
               c[0].position.y == c[3].position.y && c[1].position.y == c[2].position.y &&
               c[0].position.x != c[3].position.x && c[0].position.y != c[1].position.y;
    }

    Box Bounds() const {
        const Vec2 a = _corners[0].position, b = _corners[2].position;
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    Box Clip() const {
        const Vec4& clip = _corners[0].clip;
        return {clip.x, clip.y, clip.z, clip.w};
    }

    // Whether every pixel it draws inside its shape has full alpha.
    bool Opaque(const UiBatch& batch) const {
        const UiVertex& corner = _corners[0];
        if (corner.colour[3] != 255) return false;
        if (corner.shape.w >= 0 && corner.shape.w < 1) return false; // a pie
        if (corner.source > 1.5f) return true;                       // a plain shape
        return corner.source < 0.5f && batch.sprite && batch.sprite->Opacity() == Opacity::Opaque;
    }

    // The parts of its rounded shape that it fills whole: the band between the top and bottom corners' arcs and
    // the band between the left and right ones, within what it draws.
    void Filled(std::vector<Box>& out) const {
        const UiVertex& corner = _corners[0];
        const float halfWidth = corner.shape.x, halfHeight = corner.shape.y, radius = corner.shape.z;
        const Box wide = FromLocal(-halfWidth, -(halfHeight - radius), halfWidth, halfHeight - radius);
        const Box tall = FromLocal(-(halfWidth - radius), -halfHeight, halfWidth - radius, halfHeight);
        for (const Box& band : {wide, tall}) out.push_back(band.Intersect(Bounds()));
    }

    bool Rounded() const { return _corners[0].shape.z > 0; }

    // The corners of the part `box` of the quad.
    std::array<UiVertex, 4> Piece(const Box& box, EdgeTest edgeTest = EdgeTest::Kept) const {
        const Vec2 points[4] = {
            {box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}};
        std::array<UiVertex, 4> piece{};
        for (int i = 0; i < 4; ++i) {
            piece[static_cast<std::size_t>(i)] = At(points[i]);
            if (edgeTest == EdgeTest::Skipped) piece[static_cast<std::size_t>(i)].shape.z = 0;
        }
        return piece;
    }

private:
    // The vertex at a canvas point: texture and shape coordinates move linearly across the quad.
    UiVertex At(Vec2 point) const {
        const UiVertex &origin = _corners[0], &up = _corners[1], &across = _corners[3];
        const float s = (point.x - origin.position.x) / (across.position.x - origin.position.x);
        const float t = (point.y - origin.position.y) / (up.position.y - origin.position.y);
        UiVertex vertex = origin;
        vertex.position = point;
        vertex.uv = origin.uv + s * (across.uv - origin.uv) + t * (up.uv - origin.uv);
        vertex.local = origin.local + s * (across.local - origin.local) + t * (up.local - origin.local);
        return vertex;
    }

    // The canvas box of a box in the shape's own coordinates.
    Box FromLocal(float left, float bottom, float right, float top) const {
        const UiVertex &origin = _corners[0], &up = _corners[1], &across = _corners[3];
        const float acrossLocal = across.local.x - origin.local.x, upLocal = up.local.y - origin.local.y;
        if (acrossLocal == 0 || upLocal == 0) return {0, 0, 0, 0};
        const auto x = [&](float local) {
            return origin.position.x + (local - origin.local.x) / acrossLocal * (across.position.x - origin.position.x);
        };
        const auto y = [&](float local) {
            return origin.position.y + (local - origin.local.y) / upLocal * (up.position.y - origin.position.y);
        };
        return {std::min(x(left), x(right)), std::min(y(bottom), y(top)), std::max(x(left), x(right)),
                std::max(y(bottom), y(top))};
    }

    std::span<const UiVertex, 4> _corners;
};

} // namespace

void HiddenQuadCulling::Apply(std::vector<UiVertex>& vertices, std::vector<std::uint32_t>& indices,
                              std::vector<UiBatch>& batches, float pixelsPerUnit) {
    const float pixel = 1 / pixelsPerUnit;
    const float smallestCover = SmallestCover * pixel * pixel;
    const std::size_t quadCount = vertices.size() / 4;
    // The batch of each quad, and the boxes each straight quad keeps (none: it is kept whole).
    std::vector<const UiBatch*> batchOf(quadCount, nullptr);
    for (const UiBatch& batch : batches)
        for (int index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 6)
            batchOf[static_cast<std::size_t>(index / 6)] = &batch;
    std::vector<std::vector<Box>> kept(quadCount);
    std::vector<bool> straight(quadCount, false);
    std::vector<Box> covers, pieces, next, filled;
    // From the topmost quad down, so that each meets the covers of all drawn after it.
    for (std::size_t quadIndex = quadCount; quadIndex-- > 0;) {
        const Quad quad(std::span<const UiVertex, 4>(vertices.data() + quadIndex * 4, 4));
        if (!quad.Straight()) continue;
        straight[quadIndex] = true;
        const Box clip = quad.Clip();
        pieces.assign(1, quad.Bounds().Intersect(clip.Inset(-pixel)));
        if (pieces.front().Empty()) pieces.clear();
        for (const Box& cover : covers) {
            if (pieces.empty()) break;
            next.clear();
            for (const Box& piece : pieces) Subtract(piece, cover, next);
            pieces.swap(next);
        }
        kept[quadIndex] = pieces;
        if (pieces.empty() || covers.size() >= MostCovers || !batchOf[quadIndex] || !quad.Opaque(*batchOf[quadIndex]))
            continue;
        filled.clear();
        quad.Filled(filled);
        for (const Box& band : filled) {
            const Box cover = band.Intersect(clip).Inset(pixel);
            if (cover.Area() >= smallestCover && covers.size() < MostCovers) covers.push_back(cover);
        }
    }

    std::vector<UiVertex> cutVertices;
    std::vector<std::uint32_t> cutIndices;
    cutVertices.reserve(vertices.size());
    cutIndices.reserve(indices.size());
    const auto add = [&](std::span<const UiVertex> corners, UiBatch& batch) {
        const auto first = static_cast<std::uint32_t>(cutVertices.size());
        cutVertices.insert(cutVertices.end(), corners.begin(), corners.end());
        for (const std::uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) cutIndices.push_back(first + offset);
        batch.indexCount += 6;
        const Vec2 a = corners[0].position, b = corners[2].position;
        batch.area += static_cast<double>(std::abs((b.x - a.x) * (b.y - a.y))) * pixelsPerUnit * pixelsPerUnit;
    };
    std::vector<UiBatch> cutBatches;
    for (const UiBatch& batch : batches) {
        UiBatch& cut = cutBatches.emplace_back(batch);
        cut.firstIndex = static_cast<int>(cutIndices.size());
        cut.indexCount = 0;
        cut.area = 0;
        for (int index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 6) {
            const auto quadIndex = static_cast<std::size_t>(index / 6);
            const std::span<const UiVertex> corners(vertices.data() + quadIndex * 4, 4);
            if (!straight[quadIndex]) {
                add(corners, cut);
                continue;
            }
            const Quad quad(std::span<const UiVertex, 4>(corners.data(), 4));
            if (!quad.Rounded()) {
                for (const Box& piece : kept[quadIndex]) add(quad.Piece(piece), cut);
                continue;
            }
            filled.clear();
            quad.Filled(filled);
            pieces = kept[quadIndex];
            for (const Box& band : filled) {
                const Box inside = band.Inset(pixel);
                next.clear();
                for (const Box& piece : pieces) {
                    if (const Box overlap = piece.Intersect(inside); !overlap.Empty())
                        add(quad.Piece(overlap, EdgeTest::Skipped), cut);
                    Subtract(piece, inside, next);
                }
                pieces.swap(next);
            }
            for (const Box& piece : pieces) add(quad.Piece(piece), cut);
        }
        if (cut.indexCount == 0) cutBatches.pop_back();
    }
    vertices.swap(cutVertices);
    indices.swap(cutIndices);
    batches.swap(cutBatches);
}

} // namespace Platform
