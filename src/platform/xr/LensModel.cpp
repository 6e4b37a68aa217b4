/*
 * Evaluates the lens polynomial and its derivative, and inverts it with Newton's method; only the
 * radius is solved, since the distortion keeps a point's direction.
 */
#include "platform/xr/LensModel.h"

#include <cmath>

namespace Platform {

float LensModel::Factor(float radiusSquared) const {
    float factor = 1, power = radiusSquared;
    for (float k : _coefficients) {
        factor += k * power;
        power *= radiusSquared;
    }
    return factor;
}

// Each term k * r^n, with n = 3, 5, 7 and so on, contributes n * k * r^(n - 1).
float LensModel::Slope(float radius) const {
    const float squared = radius * radius;
    float slope = 1, power = squared;
    int exponent = 3;
    for (float k : _coefficients) {
        slope += static_cast<float>(exponent) * k * power;
        power *= squared;
        exponent += 2;
    }
    return slope;
}

float LensModel::UndistortRadius(float radius) const {
    if (radius <= 0 || _coefficients.empty()) return radius;
    // Newton's method from the seen radius; a distortion that grows monotonically converges in a few steps.
    float guess = radius;
    // With one coefficient of 0.2 and a radius of 1, the first guess 1 distorts to 1.2 with slope
    // 1.6, so the next is 1 - 0.2 / 1.6 = 0.875.
    for (int step = 0; step < 30; ++step) {
        const float slope = Slope(guess);
        if (!(slope > 1e-6f)) break;
        const float next = guess - (DistortRadius(guess) - radius) / slope;
        if (!std::isfinite(next) || next <= 0) {
            guess *= 0.5f;
            continue;
        }
        if (std::abs(next - guess) < 1e-7f) return next;
        guess = next;
    }
    return guess;
}

Vec2 LensModel::Undistort(Vec2 seen) const {
    const float radius = glm::length(seen);
    if (radius <= 0) return seen;
    return seen * (UndistortRadius(radius) / radius);
}

} // namespace Platform
