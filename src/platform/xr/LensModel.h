#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace Platform {

// A lens's radial distortion in tangent-angle space (a direction's offset from the lens axis divided by its
// depth): a point of the screen at radius r is seen at r (1 + k1 r² + k2 r⁴ + …). The renderer draws each eye's
// picture through the inverse, so that the lens straightens it again. Any thread.
class LensModel {
public:
    explicit LensModel(std::vector<float> coefficients) : _coefficients(std::move(coefficients)) {}

    // Where the eye sees a point of the screen.
    Vec2 Distort(Vec2 screen) const { return screen * Factor(glm::dot(screen, screen)); }
    float DistortRadius(float radius) const { return radius * Factor(radius * radius); }
    // The point of the screen the eye sees in the given direction. Solved numerically; past the radius where
    // the lens folds back (where the distortion stops growing) the fold's radius is the answer.
    Vec2 Undistort(Vec2 seen) const;
    float UndistortRadius(float radius) const;

private:
    float Factor(float radiusSquared) const;
    // d(r · Factor(r²)) / dr.
    float Slope(float radius) const;

    std::vector<float> _coefficients;
};

} // namespace Platform
