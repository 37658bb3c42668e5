#include "authoring/SectionKinds.h"

#include <fmt/format.h>

#include "authoring/Course.h"

namespace authoring {

namespace {

using Type = SectionField::Type;

const std::vector<std::string> powers = {"", "magnet", "x2", "through"};

SectionField Height(const char* name, double min, double max, const char* meaning) {
    return {name, Type::Number, min, max, {}, nullptr, meaning};
}

void LayGap(const PlanSection& s, Course& c) {
    c.Gap(s.Number("length"));
}

void LayStairs(const PlanSection& s, Course& c) {
    c.Stairs(s.Count("count"));
}

void LayCoins(const PlanSection& s, Course& c) {
    c.Coins(s.Count("count"), s.Number("height"));
}

void LayWall(const PlanSection& s, Course& c) {
    c.Wall(s.Number("height"), s.Text("power"));
}

void LayClimb(const PlanSection& s, Course& c) {
    float height = s.Number("height");
    c.Stairs(BlocksFor(height));
    c.Gap(3);
    c.Wall(height, s.Text("power"));
    c.Gap(3.5f);
}

void LaySpeedZone(const PlanSection&, Course& c) {
    c.level.SpeedZone(c.At());
    c.Gap(2);
}

void LayRaised(const PlanSection& s, Course& c) {
    // Over its wall and off its far edge. The blocks up there are out of reach of a runner that
    // never climbs.
    float length = s.Number("length");
    int stairs = s.Count("stairs");
    float from = c.At();
    c.level.RaisedGround(from, length, s.Number("height"));
    c.Gap(2);
    c.Stairs(stairs);
    c.Gap(2);
    c.Wall(s.Number("wall"));
    c.Gap(2);
    c.Stairs(stairs);
    c.Gap(from + length + 3 - c.At());
}

std::string CheckRaised(const PlanSection& s) {
    int stairs = s.Count("stairs");
    if (static_cast<float>(2 * stairs + 7) > s.Number("length"))
        return fmt::format("field \"stairs\": {0} and {0} stairs with the wall need a length of {1}", stairs,
                           2 * stairs + 7);
    return "";
}

void LayGauntlet(const PlanSection& s, Course& c) {
    c.Stairs(s.Count("stairs"));
    c.Gap(3);
    for (float wall : s.Numbers("walls")) {
        c.Wall(wall);
        c.Gap(3.5f);
    }
}

void LayCorner(const PlanSection& s, Course& c) {
    c.Corner(s.Text("turn") == "right" ? 1 : -1, s.Number("before"));
}

void LayFinish(const PlanSection& s, Course& c) {
    c.Gap(1);
    c.Stairs(s.Count("stairs"));
    c.Gap(2);
    c.level.BonusStaircase(c.At() + 2);
}

}  // namespace

const std::vector<SectionKind>& SectionKinds() {
    static const std::vector<SectionKind> kinds = {
        {"gap", "empty track", {{"length", Type::Number, 0, 60, {}, nullptr, "its length"}}, LayGap},
        {"stairs",
         "a row of stair blocks, 1 apart",
         {{"count", Type::Count, 1, 40, {}, nullptr, "blocks in the row"}},
         LayStairs},
        {"coins",
         "a row of coins, 1 apart",
         {{"count", Type::Count, 1, 40, {}, nullptr, "coins in the row"},
          {"height", Type::Number, 0.3, 8, {}, 0.5, "above the ground"}},
         LayCoins},
        {"wall",
         "a single wall, with a stair block and two coins over its top",
         {Height("height", 0.5, 8, "above the ground"),
          {"power", Type::Choice, 0, 0, powers, "", "a power-up floating over the wall"}},
         LayWall},
        {"climb",
         "a row of stairs that pays for the wall after it, with room to climb",
         {Height("height", 0.5, 8, "of the wall"),
          {"power", Type::Choice, 0, 0, powers, "", "a power-up floating over the wall"}},
         LayClimb},
        {"speedZone", "a strip that doubles the game's speed for the rest of the level", {}, LaySpeedZone},
        {"raised",
         "raised ground from here, with a wall as high as its top in front, stairs and a wall on it, and "
         "a drop off its far edge",
         {Height("height", 0.5, 6, "of the ground"),
          Height("wall", 0.5, 6, "of the wall on it"),
          {"length", Type::Number, 12, 60, {}, 20, "of the ground"},
          {"stairs", Type::Count, 1, 20, {}, 6, "blocks in each of its two rows"}},
         LayRaised,
         CheckRaised},
        {"gauntlet",
         "a row of stairs, then walls one after another with no stairs between them",
         {{"stairs", Type::Count, 1, 40, {}, 9, "blocks before the walls"},
          {"walls", Type::Numbers, 0.5, 8, {}, nullptr, "the heights of the walls, in order"}},
         LayGauntlet},
        {"corner",
         "a quarter turn of the track, with room before and after it",
         {{"turn", Type::Choice, 0, 0, {"left", "right"}, nullptr, "which way"},
          {"before",
           Type::Number,
           0,
           Course::cornerClearance,
           {},
           Course::cornerClearance,
           "room before the corner"}},
         LayCorner},
        {finishKind,
         "the last row of stairs and the bonus staircase (the last section of every plan)",
         {{"stairs", Type::Count, 1, 40, {}, 10, "blocks for the climb up the staircase"}},
         LayFinish},
    };
    return kinds;
}

const SectionKind* FindSectionKind(std::string_view name) {
    for (const SectionKind& kind : SectionKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

}  // namespace authoring
