/*
 * Draws a jointed figure or a sky material, given as parsed JSON, into a square Raster using
 * signed distances in pixels. For a figure, RestParts turns joint-relative offsets into absolute
 * centres, their bounds fix one scale, and PartShape supplies the outlines, painted from far to
 * near. For a sky, a rounded tile takes a two-stage gradient and then the sun. Required JSON
 * values are read with at(), which throws when a key or element is absent, so the document must
 * already have the expected layout.
 */
#include "ShopPictures.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Sdf.h"

namespace sprites {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

vec3 Vec3(const nlohmann::json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

vec4 Vec4(const nlohmann::json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>(),
            value.at(3).get<float>()};
}

struct Part {
    std::string shape;
    vec3 centre;
    vec3 size;
    float roundness = 0;
    vec4 color;
};

/// The parts at their rest pose, in figure units: joints add up their offsets from the root.
std::vector<Part> RestParts(const nlohmann::json& figure) {
    std::map<std::string, vec3> joints;
    for (const auto& joint : figure.at("joints")) {
        vec3 position = Vec3(joint.at("position"));
        // The parent must come earlier in the list than its children, or at() throws. A parent
        // resolved to (0, 1, 0) and a child offset of (0, 0.5, 0) store (0, 1.5, 0) for the child.
        if (joint.contains("parent")) position += joints.at(joint.at("parent").get<std::string>());
        joints[joint.at("name").get<std::string>()] = position;
    }
    std::vector<Part> parts;
    for (const auto& part : figure.at("parts"))
        parts.push_back({part.at("shape").get<std::string>(),
                         joints.at(part.at("joint").get<std::string>()) + Vec3(part.at("position")),
                         Vec3(part.at("size")), part.value("roundness", 0.0f), Vec4(part.at("color"))});
    return parts;
}

/// The outline of one part seen from the front, in pixels around `centre` with half extents `half`.
float PartShape(const Part& part, vec2 p, vec2 centre, vec2 half, float scale) {
    if (part.shape == "Sphere") {
        // An ellipse, close enough at these sizes: the unit circle stretched to the half extents.
        float small = std::min(half.x, half.y);
        // Zero falls exactly on the ellipse, but the distance is true only along the shorter axis.
        // With half extents (20, 10), a point 5 pixels outside gives 5 vertically and 2.5
        // horizontally.
        return (glm::length((p - centre) / half) - 1) * small;
    }
    if (part.shape == "Capsule") {
        float radius = half.x;
        // The height includes the round ends: half extents (10, 25) give a reach of 15 plus caps
        // of 10.
        float reach = std::max(half.y - radius, 0.0f);
        return Capsule(p, centre - vec2(0, reach), centre + vec2(0, reach), radius);
    }
    // Roundness is in figure units, hence the scaling; the cap stops corners from outgrowing the
    // box. Other shape names get square corners.
    float radius =
        part.shape == "RoundedBox" ? std::min(part.roundness * scale, std::min(half.x, half.y)) : 0;
    return RoundedBox(p, centre, half, radius);
}

}  // namespace

Raster SkinPicture(const nlohmann::json& figure, int size) {
    std::vector<Part> parts = RestParts(figure);
    vec2 low{1e9f}, high{-1e9f};
    for (const Part& part : parts) {
        low = glm::min(low, vec2(part.centre) - vec2(part.size) * 0.5f);
        high = glm::max(high, vec2(part.centre) + vec2(part.size) * 0.5f);
    }
    float margin = float(size) * 0.06f;
    vec2 extent = high - low;
    // The tighter axis decides, so proportions survive. At size 200 the margin is 12, and a figure
    // 2 wide and 4 high gets 176 / 4 = 44 pixels per unit.
    float scale = std::min((float(size) - 2 * margin) / extent.x, (float(size) - 2 * margin) / extent.y);
    vec2 middle = (low + high) * 0.5f;
    // Seen from the front, the figure's +x is the viewer's left; rows grow downwards.
    auto toPixels = [&](vec3 point) {
        return vec2(float(size) * 0.5f - (point.x - middle.x) * scale,
                    float(size) * 0.5f - (point.y - middle.y) * scale);
    };
    // The farthest parts first, so the nearer ones cover them.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.centre.z < b.centre.z; });
    Raster r(size, size);
    auto whole = [&](vec2 p) {
        float d = 1e9f;
        for (const Part& part : parts)
            d = std::min(d, PartShape(part, p, toPixels(part.centre), vec2(part.size) * 0.5f * scale, scale));
        return d;
    };
    // One shadow for the union, laid before the parts, keeps them from shadowing one another.
    r.Shadow(whole, {0, 4}, 6, vec4(0.10f, 0.12f, 0.30f, 0.35f));
    for (const Part& part : parts) {
        vec2 centre = toPixels(part.centre), half = vec2(part.size) * 0.5f * scale;
        auto shape = [&](vec2 p) { return PartShape(part, p, centre, half, scale); };
        r.Fill(shape, vec4(vec3(part.color) * 0.7f, part.color.a));
        // Adding 1.5 shrinks the outline, leaving a darker rim of that width from the fill before.
        r.Fill([&](vec2 p) { return shape(p) + 1.5f; }, part.color);
    }
    return r;
}

Raster SkyPicture(const nlohmann::json& material, int size) {
    const nlohmann::json& colors = material.at("colors");
    vec4 top = Vec4(colors.at("_TopColor")), horizon = Vec4(colors.at("_HorizonColor"));
    vec4 bottom = Vec4(colors.at("_BottomColor")), sun = Vec4(colors.at("_SunColor"));
    float s = float(size);
    Raster r(size, size);
    auto tile = [s](vec2 p) {
        return RoundedBox(p, {s * 0.5f, s * 0.5f}, {s * 0.46f, s * 0.46f}, s * 0.14f);
    };
    r.Shadow(tile, {0, 4}, 6, vec4(0.10f, 0.12f, 0.30f, 0.35f));
    float horizonRow = s * 0.62f;
    r.Fill(tile, [=](vec2 p) {
        // Both halves reach the horizon colour at this row, so no seam shows. At size 200 the
        // blends run over rows 8 to 124 and 124 to 192.
        if (p.y < horizonRow)
            return glm::mix(top, horizon,
                            std::clamp((p.y - s * 0.04f) / (horizonRow - s * 0.04f), 0.0f, 1.0f));
        return glm::mix(horizon, bottom, std::clamp((p.y - horizonRow) / (s * 0.34f), 0.0f, 1.0f));
    });
    vec2 sunCentre{s * 0.68f, s * 0.42f};
    // The larger of two distances is their intersection, which confines the halo to the tile.
    r.Fill([=](vec2 p) { return std::max(Circle(p, sunCentre, s * 0.2f), tile(p)); },
           vec4(vec3(sun), sun.a * 0.35f));
    r.Fill([=](vec2 p) { return Circle(p, sunCentre, s * 0.11f); }, vec4(vec3(sun), 1));
    return r;
}

}  // namespace sprites
