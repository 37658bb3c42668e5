#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

// Signed distances in pixels (negative inside) of the shapes the sprites are made of.
namespace sprites {

inline float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

inline float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// A thick line from a to b with round ends.
inline float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    glm::vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

/// A closed polygon (any winding).
inline float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

/// A ring of `thickness` around a circle, kept only where the angle (degrees, 0 = +x, turning
/// toward +y, which is down in image rows) lies between `from` and `to`.
inline float Arc(glm::vec2 p, glm::vec2 centre, float radius, float thickness, float from, float to) {
    glm::vec2 d = p - centre;
    float ring = std::abs(glm::length(d) - radius) - thickness * 0.5f;
    float angle = glm::degrees(std::atan2(d.y, d.x));
    if (angle < from) angle += 360;
    if (angle >= from && angle <= to) return ring;
    // Outside the sweep: the distance to the nearer round end.
    auto end = [&](float a) {
        glm::vec2 q = centre + radius * glm::vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a)));
        return glm::length(p - q) - thickness * 0.5f;
    };
    return std::min(end(from), end(to));
}

/// A star of `points` tips, the first one straight up.
inline std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner, int points = 5) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = glm::radians(-90.0f + 180.0f * float(i) / float(points));
        float r = i % 2 == 0 ? outer : inner;
        v.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return v;
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}

}  // namespace sprites
