/*
 * Computes the colour seen along a ray through a fixed scene, with no stored images: shapes are
 * intersected by formula and textures come from hashed noise. The constructor places the objects;
 * Shade then passes one Hit through the tests for trees, lanterns and signs, each of which
 * replaces it only with something nearer, tries the ground last and falls back to Sky. Changes
 * repeats parts of those tests to tell which rays vary with time, so its margins have to follow
 * any change to what moves in HitLanterns, HitSign or Sky. The drawing methods are const and share
 * no mutable state.
 */
#include "samples/Landscape.h"

#include "samples/StrokeFont.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Samples {
namespace {

const glm::vec3 HorizonSky{0.78f, 0.87f, 0.95f};
const glm::vec3 ZenithSky{0.22f, 0.45f, 0.80f};
// Haze fades distant surfaces towards this colour and Sky mixes it into both mountain ranges, so
// the far meadow and the foot of the hills meet in similar tones.
const glm::vec3 HazeColour{0.74f, 0.82f, 0.90f};

// A repeatable value from 0 to 1 for a lattice point. The arithmetic is unsigned because it is
// meant to wrap, which would be undefined for signed integers. The lowest 24 bits are kept since a
// float holds each such integer exactly; all of them set gives 16777215 / 16777215 = 1.
float Hash(std::int32_t x, std::int32_t y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFFu) / 16777215.0f;
}

// Blends the hashes of the four lattice corners round the point, giving 0 to 1. Floor rather than
// truncation keeps f between 0 and 1 for negative coordinates too, so the pattern runs on evenly
// across the axes.
float ValueNoise(glm::vec2 point) {
    const glm::vec2 cell = glm::floor(point);
    const glm::vec2 f = point - cell;
    // This weight has zero slope at 0 and 1, so neighbouring cells join without visible creases.
    const glm::vec2 u = f * f * (3.0f - 2.0f * f);
    const auto x = static_cast<std::int32_t>(cell.x);
    const auto y = static_cast<std::int32_t>(cell.y);
    const float bottom = glm::mix(Hash(x, y), Hash(x + 1, y), u.x);
    const float top = glm::mix(Hash(x, y + 1), Hash(x + 1, y + 1), u.x);
    return glm::mix(bottom, top, u.y);
}

// Adds octaves of noise, each about twice as fine and half as strong as the one before. Needs at
// least one octave, or the final division has a zero divisor.
float Fractal(glm::vec2 point, int octaves) {
    float sum = 0;
    float amplitude = 0.5f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * ValueNoise(point);
        // The factor is not quite 2 and the point is shifted, so that the lattices of the octaves
        // do not line up.
        point = point * 2.03f + glm::vec2(17.3f, 9.1f);
        amplitude *= 0.5f;
    }
    // Brings the sum back to 0 to 1. With three octaves the weights are 0.5 + 0.25 + 0.125 =
    // 0.875, and amplitude has ended at 0.0625, so the divisor is 1 - 0.125 = 0.875.
    return sum / (1.0f - amplitude * 2.0f);
}

// Height of a mountain range above the horizon at a heading, in radians; made of whole waves so that it
// closes on itself all the way round.
float RangeElevation(float heading, float base, float scale, float seed) {
    // The four weights add up to 1, so wave stays within -1 and 1 and the result between base and
    // base + scale degrees. The multipliers of heading must stay whole numbers, or a step would
    // show in the south, where the heading jumps from pi to -pi.
    const float wave = 0.45f * std::sin(3 * heading + seed) + 0.3f * std::sin(7 * heading + 2 * seed) +
                       0.17f * std::sin(13 * heading + 0.5f + seed) + 0.08f * std::sin(31 * heading + 4 * seed);
    return glm::radians(base + scale * (0.5f + 0.5f * wave));
}

glm::vec2 Flat(glm::vec3 point) { return {point.x, point.z}; }

// The position on the ground as x and z, with z in the vector's y. North is negative z: heading 0
// at distance 6 gives (0, -6), and heading 90 gives (6, 0).
glm::vec2 AtHeading(float degrees, float distance) {
    const float heading = glm::radians(degrees);
    return {std::sin(heading) * distance, -std::cos(heading) * distance};
}

// Nearest positive root of a t² + b t + c, or a negative number when there is none.
float NearestRoot(float a, float b, float c) {
    const float discriminant = b * b - 4 * a * c;
    // A zero a means that the ray has no part across the shape's axis, as a vertical ray has
    // against an upright cylinder; it counts as a miss and avoids dividing by zero.
    if (discriminant < 0 || a == 0) return -1;
    const float root = std::sqrt(discriminant);
    const float near = (-b - root) / (2 * a);
    // For a positive a this is the smaller root: 1, -5, 4 gives (5 - 3) / 2 = 1. If the ray starts
    // inside the shape that root is negative, and the far one below is returned instead.
    if (near > 1e-4f) return near;
    return (-b + root) / (2 * a);
}

} // namespace

Moment Moment::Video(float seconds) {
    // Fractions of a second are cut off, so the board changes on whole seconds: 75.9 becomes 75
    // and reads 1:15.
    const int whole = static_cast<int>(seconds);
    return {seconds, fmt::format("{}:{:02}", whole / 60, whole % 60)};
}

// Heading 0 at elevation 0 gives (0, 0, -1), which is north. The result has unit length, as the
// sphere test in HitLanterns requires of a ray's direction.
glm::vec3 Landscape::Direction(float heading, float elevation) {
    return {std::sin(heading) * std::cos(elevation), std::sin(elevation), -std::cos(heading) * std::cos(elevation)};
}

// The sun stands in the south-east, 38 degrees up. It has to stay above the horizon, because
// Ground divides by its height to cast the shadows.
Landscape::Landscape() : _sun(Direction(glm::radians(135.0f), glm::radians(38.0f))) {
    struct TreePlace {
        float heading, distance, height;
    };
    // Spread round the viewer at depths from a few metres to the far edge of the meadow.
    for (const auto [heading, distance, height] :
         {TreePlace{22, 12, 6}, TreePlace{58, 5.5f, 4}, TreePlace{102, 26, 8}, TreePlace{148, 9, 5},
          TreePlace{196, 4.5f, 3.5f}, TreePlace{238, 16, 7}, TreePlace{292, 6.5f, 4.5f}, TreePlace{318, 30, 9},
          TreePlace{338, 14, 6}, TreePlace{75, 40, 10}, TreePlace{170, 35, 9}, TreePlace{262, 45, 11}}) {
        // The shade comes from the heading through Hash, so a tree gets the same tint, between
        // 0.85 and 1.15, on every run.
        const float shade = 0.85f + 0.3f * Hash(static_cast<int>(heading), 7);
        // The trunk takes a quarter of the height and the crown 0.8 of it. A tree of height 6 has
        // its crown from 1.5 to 6.3 metres, with a radius of 1.68 at the bottom.
        _trees.push_back({AtHeading(heading, distance), height * 0.25f, height * 0.8f, height * 0.28f,
                          glm::vec3(0.16f, 0.38f, 0.18f) * shade});
    }
    struct LanternPlace {
        float heading, distance, height, radius;
        glm::vec3 colour;
    };
    for (const auto& place : {LanternPlace{-28, 2.2f, 1.9f, 0.22f, {0.90f, 0.25f, 0.22f}},
                              LanternPlace{40, 3.2f, 2.3f, 0.28f, {0.25f, 0.45f, 0.92f}},
                              LanternPlace{128, 2.6f, 1.5f, 0.24f, {0.98f, 0.80f, 0.20f}},
                              LanternPlace{212, 3.6f, 2.1f, 0.30f, {0.30f, 0.78f, 0.45f}},
                              LanternPlace{268, 2.4f, 1.7f, 0.22f, {0.78f, 0.35f, 0.85f}}}) {
        const glm::vec2 at = AtHeading(place.heading, place.distance);
        // The phase depends on the heading, so the lanterns do not bob in step. The centre stored
        // here is the resting one.
        _lanterns.push_back({{at.x, place.height, at.y}, place.radius, place.colour, place.heading * 0.1f});
    }
    struct SignPlace {
        float heading;
        const char* title;
        const char* caption;
        glm::vec3 ink;
    };
    // Static because a Sign keeps bare pointers to its text; strings local to this call would
    // leave the captions dangling once the constructor returned.
    static const std::string degrees[] = {std::string("0") + StrokeFont::Degree, std::string("90") + StrokeFont::Degree,
                                          std::string("180") + StrokeFont::Degree,
                                          std::string("270") + StrokeFont::Degree};
    const glm::vec3 dark{0.13f, 0.15f, 0.19f};
    for (const auto& place :
         {SignPlace{0, "N", degrees[0].c_str(), {0.80f, 0.12f, 0.10f}}, SignPlace{90, "E", degrees[1].c_str(), dark},
          SignPlace{180, "S", degrees[2].c_str(), dark}, SignPlace{270, "W", degrees[3].c_str(), dark}}) {
        const float heading = glm::radians(place.heading);
        const glm::vec2 at = AtHeading(place.heading, 6.0f);
        // For the north sign the right edge points east, (1, 0, 0), and the normal south, (0, 0,
        // 1), back at the viewer. The board is centred 2.1 metres up and spans 1.35 to 2.85.
        _signs.push_back({{at.x, 2.1f, at.y},
                          {std::cos(heading), 0, std::sin(heading)},
                          -Direction(heading, 0),
                          {1.4f, 1.5f},
                          place.title,
                          place.caption,
                          place.ink});
    }
    const float clockHeading = glm::radians(24.0f);
    const glm::vec2 clockAt = AtHeading(24.0f, 4.0f);
    // The empty title is what makes HitSign draw a dark board with one large line. The caption
    // stays empty too, as Shade passes the moment's clock text in its place.
    _clock = {{clockAt.x, 1.45f, clockAt.y},
              {std::cos(clockHeading), 0, std::sin(clockHeading)},
              -Direction(clockHeading, 0),
              {0.9f, 0.42f},
              "",
              "",
              {0.98f, 0.92f, 0.55f}};
}

glm::vec3 Landscape::Shade(const Ray& ray, const Moment& moment, float pixelAngle) const {
    const float seconds = moment.seconds;
    Hit hit;
    HitTrees(ray, hit);
    HitLanterns(ray, seconds, hit);
    for (const auto& sign : _signs) HitSign(ray, sign, sign.caption, pixelAngle, hit);
    // An empty clock text leaves out the board and its post together.
    if (!moment.clock.empty()) HitSign(ray, _clock, moment.clock.c_str(), pixelAngle, hit);
    if (ray.direction.y < 0) {
        // Where the ray meets y = 0: from 1.6 metres up with a direction y of -0.8 that is 2
        // metres along. The origin must lie above the ground, or the distance turns negative and
        // would beat every other hit.
        const float distance = -ray.origin.y / ray.direction.y;
        if (distance < hit.distance) {
            hit.distance = distance;
            // Ground comes last because it is costly, and here it runs just for rays that nothing
            // nearer has stopped. The pixel's angle times the distance gives the width it covers.
            hit.colour = Ground(ray.origin + distance * ray.direction, pixelAngle * distance);
        }
    }
    // A Hit starts at a distance of 1e30, so anything from 1e29 up means that nothing was struck.
    // Sky does its own hazing and must not be hazed again.
    if (hit.distance < 1e29f) return Haze(hit.colour, hit.distance);
    return Sky(ray, seconds);
}

// Errs towards All: a lantern hidden behind a tree still counts, which costs drawing time but
// cannot leave a stale pixel. The tests for All come first, as a lantern or the clock may stand
// before moving clouds.
Landscape::Change Landscape::Changes(const Ray& ray) const {
    for (const auto& lantern : _lanterns) {
        // The lantern's whole bobbing range, and a pixel of margin.
        const float radius = lantern.radius + 0.16f;
        const glm::vec3 offset = ray.origin - lantern.centre;
        const float b = glm::dot(offset, ray.direction);
        // The ray meets the widened sphere if the discriminant is not negative, and a negative b
        // means that the centre lies ahead.
        if (b * b - (glm::dot(offset, offset) - radius * radius) >= 0 && b < 0) return Change::All;
    }
    const float facing = glm::dot(ray.direction, _clock.normal);
    if (facing < 0) {
        const float t = glm::dot(_clock.centre - ray.origin, _clock.normal) / facing;
        const glm::vec3 local = ray.origin + t * ray.direction - _clock.centre;
        // The limits are the full size rather than half of it, so the area tested is twice as wide
        // and twice as high as the board, which leaves a margin round its edge.
        if (t > 0 && std::abs(glm::dot(local, _clock.right)) < _clock.size.x && std::abs(local.y) < _clock.size.y)
            return Change::All;
    }
    // Sky draws clouds only where the direction's y is above 0.01, so nothing moves along rays as
    // low as this.
    if (ray.direction.y <= 0.005f) return Change::None;
    Hit hit;
    HitTrees(ray, hit);
    // Only the distance matters here and the colour is thrown away, so any small pixel angle will
    // do.
    for (const auto& sign : _signs) HitSign(ray, sign, sign.caption, 0.001f, hit);
    return hit.distance < 1e29f ? Change::None : Change::Sky;
}

// Finds the nearest crown or trunk by solving a quadratic for each. All the flat vectors are x and
// z, measured from the tree's axis.
void Landscape::HitTrees(const Ray& ray, Hit& hit) const {
    const glm::vec3& o = ray.origin;
    const glm::vec3& d = ray.direction;
    for (const auto& tree : _trees) {
        const glm::vec2 offset = Flat(o) - tree.base;
        const glm::vec2 direction = Flat(d);
        // Most rays pass a tree by far: test its bounding cylinder first.
        const float reach = glm::dot(offset, direction);
        const float outside = glm::dot(offset, offset) - tree.crownRadius * tree.crownRadius;
        // Skips the tree if the ray starts outside the crown's radius and either heads away or
        // passes too wide. The trunk is thinner than the crown, so the skip is right for both.
        if (outside > 0 && (reach > 0 || reach * reach < glm::dot(direction, direction) * outside)) continue;
        // The crown: a cone from its base circle up to its tip.
        const float base = tree.trunkHeight;
        const float tip = tree.trunkHeight + tree.crownHeight;
        const float slope = tree.crownRadius / tree.crownHeight;
        const float k2 = slope * slope;
        const float above = tip - o.y;
        // The crown's radius at height y is slope * (tip - y); a, b and c come from setting the
        // squared distance from the axis equal to the square of that. For a tree of height 6 the
        // slope is 1.68 / 4.8 = 0.35, so halfway up the crown the radius is 0.84.
        const float a = glm::dot(direction, direction) - k2 * d.y * d.y;
        const float b = 2 * glm::dot(offset, direction) + 2 * k2 * above * d.y;
        const float c = glm::dot(offset, offset) - k2 * above * above;
        float t = NearestRoot(a, b, c);
        if (t > 0 && t < hit.distance) {
            const glm::vec3 p = o + t * d;
            // The equation also describes the cone's mirror image above the tip and its endless
            // widening below the base, so a root counts only between the two heights.
            if (p.y < base || p.y > tip) {
                // The near side misses the cone's height; the far side may still be inside it.
                const float discriminant = std::sqrt(std::max(0.0f, b * b - 4 * a * c));
                // There is no disc closing the crown from below: a ray that enters through the
                // base shows the inside of the far wall. A zero a cannot get here, since
                // NearestRoot answers it with -1.
                t = (-b + discriminant) / (2 * a);
            }
        }
        if (t > 0 && t < hit.distance) {
            const glm::vec3 p = o + t * d;
            if (p.y >= base && p.y <= tip) {
                const glm::vec2 radial = Flat(p) - tree.base;
                const float radius = glm::length(radial);
                // The outward normal tilts up by the slope: with a slope of 0.35 it rises 0.35 for
                // each unit outwards.
                const glm::vec3 normal = glm::normalize(glm::vec3(radial.x, slope * radius, radial.y));
                // Needles in rough tiers.
                const float tier = 0.8f + 0.2f * std::sin(p.y * 9.0f + radial.x * 3.0f) *
                                              ValueNoise(glm::vec2(std::atan2(radial.y, radial.x) * 6, p.y * 4));
                hit = {t, Lit(tree.colour * tier, normal)};
            }
        }
        // The trunk: a cylinder below the crown.
        const float trunkRadius = tree.crownRadius * 0.16f;
        const float ta = glm::dot(direction, direction);
        const float tb = 2 * glm::dot(offset, direction);
        const float tc = glm::dot(offset, offset) - trunkRadius * trunkRadius;
        const float tt = NearestRoot(ta, tb, tc);
        if (tt > 0 && tt < hit.distance) {
            const glm::vec3 p = o + tt * d;
            // The trunk reaches 0.2 metres into the crown, so no gap shows where they meet.
            if (p.y >= 0 && p.y <= base + 0.2f) {
                const glm::vec2 radial = (Flat(p) - tree.base) / trunkRadius;
                hit = {tt, Lit({0.42f, 0.29f, 0.18f}, {radial.x, 0, radial.y})};
            }
        }
    }
}

void Landscape::HitLanterns(const Ray& ray, float seconds, Hit& hit) const {
    const float time = seconds;
    for (const auto& lantern : _lanterns) {
        // One bob takes 2 pi / 1.3, or about 4.8 seconds. Changes relies on the 0.12 metres here.
        const glm::vec3 centre = lantern.centre + glm::vec3(0, 0.12f * std::sin(time * 1.3f + lantern.phase), 0);
        const glm::vec3 offset = ray.origin - centre;
        const float b = glm::dot(offset, ray.direction);
        const float c = glm::dot(offset, offset) - lantern.radius * lantern.radius;
        const float discriminant = b * b - c;
        if (discriminant < 0) continue;
        // With a direction of unit length the quadratic's first factor is 1 and b is half the
        // usual one, hence no division. Only the near root is used, so a ray starting inside a
        // lantern does not see it.
        const float t = -b - std::sqrt(discriminant);
        if (t <= 0 || t >= hit.distance) continue;
        const glm::vec3 normal = (ray.origin + t * ray.direction - centre) / lantern.radius;
        const glm::vec3 reflected = glm::reflect(ray.direction, normal);
        const float gloss = std::pow(std::max(0.0f, glm::dot(reflected, _sun)), 60.0f);
        // A soft inner glow keeps the shaded side from going dull.
        const glm::vec3 glow = lantern.colour * 0.25f * (1.0f - std::abs(glm::dot(normal, ray.direction)));
        hit = {t, Lit(lantern.colour, normal) + glow + glm::vec3(0.8f * gloss)};
    }
}

// Draws a board and the post under it. The caption is a parameter so that the clock's text can
// change from moment to moment while the Sign stays constant.
void Landscape::HitSign(const Ray& ray, const Sign& sign, const char* caption, float pixelAngle, Hit& hit) const {
    const float facing = glm::dot(ray.direction, sign.normal);
    // Seen from behind or edge-on the board is left out, which also keeps the division below from
    // meeting zero.
    if (facing < 0) {
        const float t = glm::dot(sign.centre - ray.origin, sign.normal) / facing;
        if (t > 0 && t < hit.distance) {
            const glm::vec3 local = ray.origin + t * ray.direction - sign.centre;
            // Boards stand upright, so height on the board is simply y, and only the sideways part
            // needs a projection.
            const glm::vec2 at{glm::dot(local, sign.right), local.y};
            const glm::vec2 half = sign.size * 0.5f;
            if (std::abs(at.x) <= half.x && std::abs(at.y) <= half.y) {
                const float frame = 0.06f;
                const bool border = std::abs(at.x) > half.x - frame || std::abs(at.y) > half.y - frame;
                const bool dark = sign.title[0] == '\0';
                glm::vec3 colour = border ? glm::vec3(0.45f, 0.31f, 0.19f)
                                          : (dark ? glm::vec3(0.10f, 0.12f, 0.16f) : glm::vec3(0.96f, 0.94f, 0.87f));
                // Letters: the title large in the upper part, the caption small below it.
                const float footprint = pixelAngle * t;
                const auto write = [&](const char* text, float height, float centreY) {
                    const float unit = height / StrokeFont::GlyphHeight;
                    const float width = StrokeFont::Width(text) * unit;
                    // Moves the origin to the lower left corner of the centred text and turns
                    // metres into the font's units; the footprint is divided by the same unit so
                    // that the softening matches.
                    const glm::vec2 point = (at - glm::vec2(-width * 0.5f, centreY - height * 0.5f)) / unit;
                    const float ink =
                        StrokeFont::Coverage(text, point, dark ? 0.45f : 0.6f, std::max(0.05f, footprint / unit));
                    colour = glm::mix(colour, sign.ink, ink);
                };
                if (!border) {
                    if (dark) {
                        write(caption, sign.size.y * 0.55f, 0);
                    } else {
                        // On a sign 1.5 metres high the title is 0.63 high and ends 0.135 below
                        // the middle, while the caption starts 0.3 below it, so the two do not
                        // touch.
                        write(sign.title, sign.size.y * 0.42f, sign.size.y * 0.12f);
                        write(caption, sign.size.y * 0.16f, -sign.size.y * 0.28f);
                    }
                }
                // Boards take a flatter light than Lit gives, at least 0.8, so that the lettering
                // stays readable on those turned from the sun.
                const float light = 0.8f + 0.25f * std::max(0.0f, glm::dot(sign.normal, _sun));
                hit = {t, colour * light};
            }
        }
    }
    // Outside the tests above, so the post is drawn even if the ray misses the board. It ends at
    // the board's lower edge.
    HitPost(ray, {sign.centre.x, sign.centre.z}, sign.centre.y - sign.size.y * 0.5f, hit);
}

void Landscape::HitPost(const Ray& ray, glm::vec2 base, float height, Hit& hit) const {
    const float radius = 0.05f;
    const glm::vec2 offset = Flat(ray.origin) - base;
    const glm::vec2 direction = Flat(ray.direction);
    const float t = NearestRoot(glm::dot(direction, direction), 2 * glm::dot(offset, direction),
                                glm::dot(offset, offset) - radius * radius);
    if (t <= 0 || t >= hit.distance) return;
    const glm::vec3 p = ray.origin + t * ray.direction;
    if (p.y < 0 || p.y > height) return;
    const glm::vec2 radial = (Flat(p) - base) / radius;
    hit = {t, Lit({0.45f, 0.31f, 0.19f}, {radial.x, 0, radial.y})};
}

glm::vec3 Landscape::Ground(glm::vec3 point, float footprint) const {
    const glm::vec2 at = Flat(point);
    const float patches = Fractal(at * 0.35f, 3);
    glm::vec3 colour = glm::mix(glm::vec3(0.30f, 0.50f, 0.20f), glm::vec3(0.48f, 0.62f, 0.26f), patches);
    colour *= 0.9f + 0.2f * ValueNoise(at * 4.0f);
    // Blades of grass close by, faded out where a pixel covers more than one, which would only shimmer.
    const float detail = std::clamp(1.0f - footprint * 14.0f, 0.0f, 1.0f);
    if (detail > 0) colour *= 1.0f + detail * 0.22f * (ValueNoise(at * glm::vec2(22.0f, 9.0f)) - 0.5f);
    // The sandy path runs from the viewer to the north, wandering a little.
    const float wander = 0.35f * std::sin(at.y * 0.12f);
    const float pathEdge = 0.65f + 0.08f * ValueNoise(at * 3.0f);
    if (at.y < -0.6f) {
        // The edges are given in falling order, which makes the result 1 in the middle of the path
        // and 0 beyond its border; the shadows below use the same trick.
        const float inside = glm::smoothstep(pathEdge + 0.1f, pathEdge - 0.1f, std::abs(at.x - wander));
        colour = glm::mix(colour, glm::vec3(0.80f, 0.72f, 0.54f) * (0.92f + 0.16f * ValueNoise(at * 6.0f)), inside);
    }
    // The compass rose: a ring with four spokes, the northern one red.
    const float radius = glm::length(at);
    if (radius < 0.6f) {
        const float ring = glm::smoothstep(0.03f, 0.017f, std::abs(radius - 0.5f));
        colour = glm::mix(colour, glm::vec3(0.95f, 0.95f, 0.92f), ring);
        if (radius > 0.12f && radius < 0.5f) {
            // Spokes taper from a half width of 0.038 metres near the centre to 0.008 at the ring.
            const float spokeWidth = 0.03f * (1.0f - (radius - 0.12f) / 0.38f) + 0.008f;
            const float eastWest = glm::smoothstep(spokeWidth, spokeWidth * 0.6f, std::abs(at.y));
            const float northSouth = glm::smoothstep(spokeWidth, spokeWidth * 0.6f, std::abs(at.x));
            colour = glm::mix(colour, glm::vec3(0.95f, 0.95f, 0.92f), std::max(eastWest, at.y > 0 ? northSouth : 0));
            if (at.y < 0) colour = glm::mix(colour, glm::vec3(0.85f, 0.15f, 0.12f), northSouth);
        }
    }
    // Soft shadows under the trees and signs, cast away from the sun.
    const glm::vec2 away = -Flat(_sun) / _sun.y;
    float light = 1.0f;
    for (const auto& tree : _trees) {
        const float reach = glm::length(at - (tree.base + away * (tree.trunkHeight + tree.crownHeight * 0.35f)));
        // Shadows multiply, so overlapping ones deepen without reaching black: two full tree
        // shadows leave 0.65 * 0.65, about 0.42.
        light *= 1.0f - 0.35f * glm::smoothstep(tree.crownRadius * 1.2f, tree.crownRadius * 0.4f, reach);
    }
    for (const auto& lantern : _lanterns) {
        // Uses the resting centre, so the shadow does not bob. Changes depends on this when it
        // reports the ground as still.
        const float reach = glm::length(at - (Flat(lantern.centre) + away * lantern.centre.y));
        light *= 1.0f - 0.25f * glm::smoothstep(lantern.radius * 1.3f, lantern.radius * 0.3f, reach);
    }
    return colour * light;
}

// The mountains and the sun depend on the direction alone, as if endlessly far away, so they show
// no shift between two eyes. Only the clouds use the time.
glm::vec3 Landscape::Sky(const Ray& ray, float seconds) const {
    const glm::vec3& d = ray.direction;
    // Rounding can push y slightly past 1, for which asin would give NaN.
    const float elevation = std::asin(std::clamp(d.y, -1.0f, 1.0f));
    const float heading = std::atan2(d.x, -d.z);
    // The far snowy range, then nearer hills before it.
    const float far = RangeElevation(heading, 1.5f, 6.5f, 0.7f);
    const float near = RangeElevation(heading, 0.4f, 2.4f, 2.9f);
    // The near hills are tested first because they hide the far range.
    if (elevation < near) {
        const float shade = 0.9f + 0.1f * ValueNoise({heading * 40, elevation * 200});
        return glm::mix(glm::vec3(0.36f, 0.50f, 0.38f) * shade, HazeColour, 0.45f);
    }
    if (elevation < far) {
        // Snow lies on the top of a ridge, starting 0.9 degrees below its edge and full from 0.4,
        // and only where the ridge itself rises past 5 to 6.5 degrees.
        const float snow = glm::smoothstep(far - glm::radians(0.9f), far - glm::radians(0.4f), elevation) *
                           glm::smoothstep(glm::radians(5.0f), glm::radians(6.5f), far);
        const float ridge = 0.85f + 0.15f * ValueNoise({heading * 30, elevation * 150});
        const glm::vec3 rock = glm::mix(glm::vec3(0.42f, 0.50f, 0.66f) * ridge, HazeColour, 0.3f);
        return glm::mix(rock, glm::vec3(0.95f, 0.97f, 1.0f), snow);
    }
    const float up = std::max(0.0f, d.y);
    glm::vec3 colour = glm::mix(HorizonSky, ZenithSky, std::sqrt(up));
    const float toSun = glm::dot(d, _sun);
    colour += glm::vec3(1.0f, 0.9f, 0.7f) *
              (0.35f * std::pow(std::max(0.0f, toSun), 64.0f) + 0.12f * std::pow(std::max(0.0f, toSun), 6.0f));
    if (d.y > 0.01f) {
        const float distance = (1500.0f - ray.origin.y) / d.y;
        // The clouds lie on a plane 1500 metres up, one noise cell being 2500 metres wide. Adding
        // to the coordinates moves the pattern the other way: 0.006 * 2500 = 15 metres a second to
        // the west and 5 to the north.
        const glm::vec2 at = Flat(ray.origin + distance * d) / 2500.0f + glm::vec2(0.006f, 0.002f) * seconds;
        const float density = Fractal(at, 5);
        // Noise below 0.5 is clear sky. The second factor fades the clouds out near the horizon,
        // where the plane runs so far off that the noise would crowd together.
        const float cover = glm::smoothstep(0.5f, 0.78f, density) * glm::smoothstep(0.02f, 0.2f, d.y);
        const glm::vec3 cloud = glm::mix(glm::vec3(0.72f, 0.76f, 0.84f), glm::vec3(1.0f),
                                         glm::smoothstep(0.85f, 0.55f, density) * 0.6f + 0.4f * std::max(0.0f, toSun));
        colour = glm::mix(colour, cloud, cover);
    }
    // Drawn last, so the sun's disc, 1.3 degrees in radius, shows through clouds.
    if (toSun > std::cos(glm::radians(1.3f))) colour = glm::vec3(1.0f, 0.98f, 0.9f);
    return colour;
}

glm::vec3 Landscape::Lit(glm::vec3 colour, glm::vec3 normal) const {
    const float sun = std::max(0.0f, glm::dot(normal, _sun));
    const float sky = 0.5f + 0.5f * normal.y;
    // A face turned straight down gets 0.38 of its colour; one facing up gets 0.38 + 0.22 and
    // about 0.38 more from the sun, so 0.98.
    return colour * (0.38f + 0.22f * sky + 0.62f * sun);
}

glm::vec3 Landscape::Haze(glm::vec3 colour, float distance) const {
    // At 30 metres about 5 per cent of the colour is haze, at 600 metres 63 per cent.
    return glm::mix(colour, HazeColour, 1.0f - std::exp(-distance / 600.0f));
}

} // namespace Samples
