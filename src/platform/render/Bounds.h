#pragma once

#include "platform/base/Math.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Platform {

// An axis-aligned box, in the units of the space it is given in. Empty (min above max) until it holds a point.
struct Bounds {
    Vec3 min{1};
    Vec3 max{-1};

    bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }
    bool Contains(Vec3 point) const {
        return !Empty() && glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
    }
    void Encapsulate(Vec3 point) {
        if (Empty()) {
            min = max = point;
            return;
        }
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // The distance along the ray (in units of its direction's length) at which it enters the box, 0 when it
    // starts inside, or nothing when it misses.
    std::optional<float> Intersect(const Ray& ray) const {
        if (Empty()) return std::nullopt;
        float nearest = 0, farthest = std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 3; ++axis) {
            const float origin = ray.origin[axis], direction = ray.direction[axis];
            if (direction == 0) {
                if (origin < min[axis] || origin > max[axis]) return std::nullopt;
                continue;
            }
            float entry = (min[axis] - origin) / direction, exit = (max[axis] - origin) / direction;
            if (entry > exit) std::swap(entry, exit);
            nearest = std::max(nearest, entry);
            farthest = std::min(farthest, exit);
            if (nearest > farthest) return std::nullopt;
        }
        return nearest;
    }
};

} // namespace Platform
