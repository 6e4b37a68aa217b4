#include "viewing/display/PanoramaMesh.h"

#include <cmath>
#include <cstdint>
#include <vector>

std::shared_ptr<Platform::Mesh> PanoramaMesh::Build(PanoramaCoverage coverage, float radius) {
    constexpr double Pi = 3.14159265358979323846;
    const bool full = coverage == PanoramaCoverage::Full;
    const int columns = full ? TurnColumns : TurnColumns / 2;
    const double firstU = full ? 0.0 : 0.25;
    const double spanU = full ? 1.0 : 0.5;

    std::vector<Platform::Vec3> positions;
    std::vector<Platform::Vec2> uvs;
    // The seam's column is doubled, so that its two sides keep their own texture coordinates.
    for (int row = 0; row <= Rows; ++row) {
        const double v = static_cast<double>(row) / Rows;
        const double latitude = (v - 0.5) * Pi;
        for (int column = 0; column <= columns; ++column) {
            const double u = firstU + spanU * column / columns;
            const double longitude = (u - 0.5) * 2 * Pi;
            positions.emplace_back(radius * std::cos(latitude) * std::sin(longitude), radius * std::sin(latitude),
                                   radius * std::cos(latitude) * std::cos(longitude));
            uvs.emplace_back(u, v);
        }
    }
    std::vector<std::uint32_t> triangles;
    auto index = [columns](int column, int row) { return static_cast<std::uint32_t>(row * (columns + 1) + column); };
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Seen from the centre, longitude grows to the right and latitude upwards, as on a screen in front:
            // the triangles run as the flat screen's, clockwise.
            const auto bottomLeft = index(column, row), bottomRight = index(column + 1, row);
            const auto topLeft = index(column, row + 1), topRight = index(column + 1, row + 1);
            triangles.insert(triangles.end(), {bottomLeft, topLeft, bottomRight, bottomRight, topLeft, topRight});
        }
    }
    auto mesh = std::make_shared<Platform::Mesh>(full ? "Sphere360" : "Sphere180");
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Platform::Mesh> PanoramaMesh::BuildBox(float radius) {
    using Platform::Vec3;
    // Each face as seen from the centre: the way out through it, and its right and up on the screen.
    struct Face {
        Vec3 out, right, up;
    };
    constexpr Face Faces[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                              {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                              {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    constexpr float Pi = 3.14159265358979f;
    std::vector<Vec3> positions;
    std::vector<Platform::Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (const Face& face : Faces) {
        const auto bottomLeft = static_cast<std::uint32_t>(positions.size());
        const std::uint32_t bottomRight = bottomLeft + 1, topLeft = bottomLeft + 2, topRight = bottomLeft + 3;
        for (const Vec3 corner : {face.out - face.right - face.up, face.out + face.right - face.up,
                                  face.out - face.right + face.up, face.out + face.right + face.up}) {
            positions.push_back(corner * radius);
            // The corner's longitude and latitude, in the sphere's layout.
            uvs.emplace_back(0.5f + std::atan2(corner.x, corner.z) / (2 * Pi),
                             0.5f + std::atan2(corner.y, std::hypot(corner.x, corner.z)) / Pi);
        }
        triangles.insert(triangles.end(), {bottomLeft, topLeft, bottomRight, bottomRight, topLeft, topRight});
    }
    auto mesh = std::make_shared<Platform::Mesh>("Box360");
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}
