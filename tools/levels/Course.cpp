#include "tools/levels/Course.h"

#include <cmath>

namespace levelgen {

namespace {

/// Nothing is placed this close to a corner: the runner turns there.
constexpr float cornerClearance = 5;
constexpr float rowSpacing = 1.0f;

/// A cursor along the track.
class Cursor {
public:
    explicit Cursor(LevelBuilder& level) : level(level) {}

    float At() const { return s; }
    void Gap(float d) { s += d; }
    /// Moves past a corner when [s, s + span] would come near one.
    float Reserve(float span) {
        for (float corner : level.GetTrack().Corners())
            if (s + span > corner - cornerClearance && s < corner + cornerClearance)
                s = corner + cornerClearance;
        return s;
    }
    void Stairs(int count) {
        level.Stairs(Reserve(rowSpacing * count), count);
        s += rowSpacing * count;
    }
    void Coins(int count) {
        level.Coins(Reserve(rowSpacing * count), count);
        s += rowSpacing * count;
    }
    void Wall(float height, const std::string& power = "") {
        level.Wall(Reserve(1), height);
        if (!power.empty()) level.PowerUp(s, power, height + 1.6f);
        s += 1;
    }

    LevelBuilder& level;

private:
    float s = 0;
};

/// Enough blocks to pay for a wall, and a little more.
int BlocksFor(float wall) {
    return static_cast<int>(std::ceil(1.5f * wall)) + 1;
}

}  // namespace

void LayCourse(const MapPlan& plan, LevelBuilder& level) {
    Cursor c(level);
    c.Gap(4);
    c.Stairs(6);
    c.Gap(1);
    c.Coins(2);
    c.Gap(2);
    for (std::size_t i = 0; i < plan.climb.size(); ++i) {
        const ClimbSection& section = plan.climb[i];
        c.Stairs(BlocksFor(section.wall));
        c.Gap(3);
        c.Wall(section.wall, section.power);
        c.Gap(3.5f);
        if (static_cast<int>(i) + 1 == plan.speedZoneAfter) {
            level.SpeedZone(c.Reserve(1));
            c.Gap(2);
        }
    }

    // Raised ground: climb onto it, over its wall, and drop off its far edge. The blocks up there
    // are out of reach of a runner that never climbs.
    c.Stairs(BlocksFor(plan.raisedHeight));
    c.Gap(3);
    constexpr float raisedLength = 20;
    float from = c.Reserve(raisedLength + 2);
    level.RaisedGround(from, raisedLength, plan.raisedHeight);
    c.Gap(2);
    c.Stairs(6);
    c.Gap(2);
    c.Wall(plan.raisedWall);
    c.Gap(2);
    c.Stairs(6);
    c.Gap(from + raisedLength + 3 - c.At());

    c.Stairs(9);
    c.Gap(3);
    for (float wall : plan.gauntlet) {
        c.Wall(wall);
        c.Gap(3.5f);
    }
    // A last row for the climb up the bonus staircase.
    c.Gap(1);
    c.Stairs(10);
    c.Gap(2);
    level.BonusStaircase(c.Reserve(8) + 2);
    level.Props(20);
}

}  // namespace levelgen
