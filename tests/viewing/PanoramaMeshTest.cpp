#include "viewing/display/PanoramaMesh.h"

#include <glm/gtx/component_wise.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using Platform::Vec3;

namespace {

constexpr float Radius = 50;

// Where a ray from the centre along `direction` meets the triangle, from either side, if it does.
std::optional<Vec3> Meet(Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const Vec3 t = -a;
    const float u = glm::dot(t, p) / determinant;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(direction, q) / determinant;
    const float along = glm::dot(ac, q) / determinant;
    constexpr float Edge = -1e-5f; // a ray along a shared edge meets both of its triangles
    if (u < Edge || v < Edge || u + v > 1 - Edge || along <= 0) return std::nullopt;
    return direction * along;
}

// +1 when the triangle's corners run one way round as seen from the centre, -1 the other; 0 for a sliver.
int Turn(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    if (glm::length(normal) < 1e-3f) return 0;
    return glm::dot(normal, (a + b + c) / 3.0f) > 0 ? 1 : -1;
}

TEST(PanoramaMeshTest, TheBoxIsWoundAsTheSphereAndMeetsEveryDirectionFromTheCentreOnAFaceTurnedToIt) {
    const auto sphere = PanoramaMesh::Build(PanoramaCoverage::Full, Radius);
    const auto box = PanoramaMesh::BuildBox(Radius);
    ASSERT_EQ(box->Triangles().size(), 36u);
    const auto& spherePoints = sphere->Positions();
    const auto& sphereIndices = sphere->Triangles();
    // The sphere's own turn, the same for all its triangles but the slivers at the poles.
    int turn = 0;
    for (size_t i = 0; i < sphereIndices.size(); i += 3) {
        const int own = Turn(spherePoints[sphereIndices[i]], spherePoints[sphereIndices[i + 1]],
                             spherePoints[sphereIndices[i + 2]]);
        if (turn == 0) turn = own;
        if (own != 0) {
            ASSERT_EQ(own, turn);
        }
    }
    ASSERT_NE(turn, 0);

    const auto& points = box->Positions();
    const auto& indices = box->Triangles();
    for (size_t i = 0; i < indices.size(); i += 3)
        EXPECT_EQ(Turn(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]), turn)
            << "triangle " << i / 3;

    // Directions over the whole sphere, with the axes, the cube's edges and its corners among them.
    for (int latitude = -90; latitude <= 90; latitude += 15) {
        for (int longitude = -180; longitude < 180; longitude += 15) {
            const float phi = glm::radians(float(latitude)), lambda = glm::radians(float(longitude));
            const Vec3 direction{std::cos(phi) * std::sin(lambda), std::sin(phi), std::cos(phi) * std::cos(lambda)};
            bool met = false;
            for (size_t i = 0; i < indices.size() && !met; i += 3) {
                const auto point = Meet(direction, points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
                if (!point) continue;
                met = true;
                EXPECT_NEAR(glm::length(*point), Radius / glm::compMax(glm::abs(direction)), 1e-3f);
            }
            EXPECT_TRUE(met) << "no face at latitude " << latitude << ", longitude " << longitude;
        }
    }
    for (const Vec3 corner : {Vec3(1, 1, 1), Vec3(-1, 1, -1), Vec3(1, -1, -1), Vec3(-1, -1, 1)}) {
        bool met = false;
        for (size_t i = 0; i < indices.size() && !met; i += 3)
            met = Meet(glm::normalize(corner), points[indices[i]], points[indices[i + 1]], points[indices[i + 2]])
                      .has_value();
        EXPECT_TRUE(met) << "a corner";
    }
}

} // namespace
