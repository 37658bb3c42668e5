/*
 * Turns a distance along straight legs and quarter turns into a point and a heading. The
 * constructor stores each leg's start, yaw and origin in parallel vectors, which the lookups read
 * through LegAt.
 */
#include "authoring/Track.h"

#include <algorithm>
#include <cmath>

namespace authoring {

Track::Track(std::vector<Leg> l) : legs(std::move(l)) {
    glm::vec3 at{0};
    float yaw = 0;
    for (const Leg& leg : legs) {
        starts.push_back(total);
        yaws.push_back(yaw);
        origins.push_back(at);
        at += Direction(yaw) * leg.length;
        total += leg.length;
        // Applied after the leg is stored, so a turn affects the legs that follow.
        yaw += 90.0f * static_cast<float>(leg.turn);
    }
}

glm::vec3 Track::Direction(float yaw) {
    float r = glm::radians(yaw);
    // Rounded so that axis-aligned legs keep exact coordinates.
    return {std::round(std::sin(r) * 1e6f) / 1e6f, 0, std::round(std::cos(r) * 1e6f) / 1e6f};
}

// A distance exactly on a joint belongs to the later leg. Callers need at least one leg.
std::size_t Track::LegAt(float s) const {
    std::size_t i = 0;
    while (i + 1 < legs.size() && s >= starts[i + 1]) ++i;
    return i;
}

glm::vec3 Track::At(float s) const {
    s = std::max(s, 0.0f);
    std::size_t i = LegAt(s);
    return origins[i] + Direction(yaws[i]) * (s - starts[i]);
}

float Track::YawAt(float s) const {
    return yaws[LegAt(std::max(s, 0.0f))];
}

glm::vec3 Track::RightAt(float s) const {
    return Direction(YawAt(s) + 90.0f);
}

}  // namespace authoring
