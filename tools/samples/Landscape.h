#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Samples {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction; // of unit length
};

// The world every sample shows: a meadow under a sunny sky with clouds and far mountains, a sandy path running
// north, a compass rose at the viewer's feet, four signs with the compass letters at their headings, trees and
// floating lanterns at depths from 2 to 30 metres (so that the two eyes of a stereo picture see them shifted
// against the background), and a clock board that shows the time of a video.
//
// One instant of the landscape: the time into a video, or a still picture, whose clock board is left out.
struct Moment {
    float seconds = 0;
    std::string clock; // the clock board's text; empty for a still picture

    static Moment Video(float seconds);
    static Moment Still() { return {}; }
};

// Coordinates are metres: x east, y up, z south, the ground at y = 0 and the viewer standing at the origin.
// A heading is in radians clockwise from north. Shade is thread-safe: the landscape does not change after it
// is made.
class Landscape {
public:
    static constexpr float EyeHeight = 1.6f;       // metres above the ground
    static constexpr float EyeSeparation = 0.064f; // metres between the pupils

    // The unit direction at a heading and an elevation (radians above the horizon).
    static glm::vec3 Direction(float heading, float elevation);

    Landscape();

    // The colour seen along the ray at that moment, each channel from 0 to 1. `pixelAngle` is the angle one
    // pixel spans, in radians, which keeps the lettering smooth at any size.
    glm::vec3 Shade(const Ray& ray, const Moment& moment, float pixelAngle) const;

    // What along the ray changes as a video runs: nothing (the meadow, trees and signs stand still), only the
    // sky (its clouds drift), or all of it (a lantern bobs or the clock ticks there). A video renders its
    // first frame whole and then only what changes.
    enum class Change { None, Sky, All };
    Change Changes(const Ray& ray) const;
    // The sky alone along the ray, for a ray whose Changes is Sky.
    glm::vec3 ShadeSky(const Ray& ray, const Moment& moment) const { return Sky(ray, moment.seconds); }

private:
    struct Tree {
        glm::vec2 base; // x and z
        float trunkHeight;
        float crownHeight;
        float crownRadius;
        glm::vec3 colour;
    };
    struct Lantern {
        glm::vec3 centre;
        float radius;
        glm::vec3 colour;
        float phase; // of its slow bobbing
    };
    struct Sign {
        glm::vec3 centre; // of the board
        glm::vec3 right;  // the board's right edge direction as the viewer sees it
        glm::vec3 normal; // towards the viewer
        glm::vec2 size;   // width and height
        const char* title;
        const char* caption;
        glm::vec3 ink;
    };
    struct Hit {
        float distance = 1e30f;
        glm::vec3 colour{0};
    };

    void HitTrees(const Ray& ray, Hit& hit) const;
    void HitLanterns(const Ray& ray, float seconds, Hit& hit) const;
    void HitSign(const Ray& ray, const Sign& sign, const char* caption, float pixelAngle, Hit& hit) const;
    void HitPost(const Ray& ray, glm::vec2 base, float height, Hit& hit) const;
    // `footprint`: the width one pixel covers there, in metres.
    glm::vec3 Ground(glm::vec3 point, float footprint) const;
    glm::vec3 Sky(const Ray& ray, float seconds) const;
    glm::vec3 Lit(glm::vec3 colour, glm::vec3 normal) const;
    glm::vec3 Haze(glm::vec3 colour, float distance) const;

    glm::vec3 _sun;
    std::vector<Tree> _trees;
    std::vector<Lantern> _lanterns;
    std::vector<Sign> _signs;
    Sign _clock;
};

} // namespace Samples
