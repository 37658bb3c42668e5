#include "authoring/Course.h"

#include <cmath>

#include "authoring/LevelPlan.h"
#include "authoring/SectionKinds.h"

namespace authoring {

void Course::Stairs(int count) {
    level.Stairs(s, count);
    s += rowSpacing * static_cast<float>(count);
}

void Course::Coins(int count, float height) {
    level.Coins(s, count, height);
    s += rowSpacing * static_cast<float>(count);
}

void Course::Wall(float height, const std::string& power) {
    level.Wall(s, height);
    if (!power.empty()) level.PowerUp(s, power, height + 1.6f);
    s += 1;
}

void Course::Corner(int turn, float before) {
    corners.push_back({s + before, turn});
    s += before + cornerClearance;
}

int BlocksFor(float height) {
    return static_cast<int>(std::ceil(1.5f * height)) + 1;
}

namespace {

void Lay(const LevelPlan& plan, LevelBuilder& level, Course& course) {
    for (const PlanSection& section : plan.sections) FindSectionKind(section.kind)->lay(section, course);
    level.Props(plan.propSpacing);
}

}  // namespace

nlohmann::json LayCourse(const LevelPlan& plan) {
    // Where things go along the track does not depend on where it turns: a first pass on a straight
    // track finds the corners, the second lays the level out on the track they make.
    LevelBuilder straight(plan.map, Track({{0, 0}}), plan.flyAround);
    Course probe(straight);
    Lay(plan, straight, probe);
    std::vector<Leg> legs;
    float from = 0;
    for (const Course::CornerAt& corner : probe.corners) {
        legs.push_back({corner.at - from, corner.turn});
        from = corner.at;
    }
    legs.push_back({0, 0});
    LevelBuilder level(plan.map, Track(std::move(legs)), plan.flyAround);
    level.MapColours(plan.colours);
    Course course(level);
    Lay(plan, level, course);
    return level.Build();
}

}  // namespace authoring
