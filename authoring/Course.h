#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "authoring/LevelBuilder.h"

namespace authoring {

struct LevelPlan;

/// A cursor along the track of a level being laid out: the distance s from the start, moved on by
/// what each section places. Corners are sections too: the cursor keeps clear of them.
class Course {
public:
    /// Nothing is placed this close to a corner: the runner turns there.
    static constexpr float cornerClearance = 5;
    static constexpr float rowSpacing = 1.0f;

    explicit Course(LevelBuilder& level) : level(level) {}

    float At() const { return s; }
    void Gap(float d) { s += d; }
    void Stairs(int count);
    void Coins(int count, float height = 0.5f);
    /// A wall at s, and the power-up (a tag, or empty) floating over it.
    void Wall(float height, const std::string& power = "");
    /// A quarter turn (+1 right, -1 left) `before` ahead; the cursor moves a clearance past it.
    void Corner(int turn, float before = cornerClearance);

    LevelBuilder& level;
    struct CornerAt {
        float at;
        int turn;
    };
    /// The corners met so far, in order.
    std::vector<CornerAt> corners;

private:
    float s = 0;
};

/// Enough stair blocks to pay for a climb of `height`, and a little more.
int BlocksFor(float height);

/// The level file of a checked plan: its sections laid out in order along a track whose corners are
/// the plan's corner sections, the props beside it and the fly-around over its bonus staircase.
/// The stored points, duration and bonus steps are left to the level rebuild.
nlohmann::json LayCourse(const LevelPlan& plan);

}  // namespace authoring
