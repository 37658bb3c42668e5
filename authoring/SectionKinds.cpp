/*
 * Turns the sections of a level plan into pieces of track. A table ties each kind's name to its
 * fields, to a Lay function that places its pieces and, for some kinds, to a Check function for
 * limits that span fields. The Lay functions read fields by name and share one Course: c.At()
 * gives the current place, calls such as Gap and Stairs move it on, and calls on c.level are
 * handed their position. A Check returns an error text or an empty string, and several Lay
 * functions rely on what it rules out, so a section has to be checked before it is laid.
 */
#include "authoring/SectionKinds.h"

#include <fmt/format.h>

#include "authoring/Course.h"

namespace authoring {

namespace {

using Type = SectionField::Type;

// Copied into the table on the first SectionKinds() call, so that call must not come from a static
// initialiser in another file, which could run before this vector is built.
const std::vector<std::string> powers = {"", "magnet", "x2", "through"};

// A Number field with no default: the null fallback means the plan has to give it.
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

// The row before the wall is sized from the wall's own height, so the plan gives no stair count.
// LayMovingWall and LayWallStairs open in the same way, with 3 of free track before the wall.
void LayClimb(const PlanSection& s, Course& c) {
    float height = s.Number("height");
    c.Stairs(BlocksFor(height));
    c.Gap(3);
    c.Wall(height, s.Text("power"));
    c.Gap(3.5f);
}

// The kind has no fields, but the parameter stays because the table stores this function through
// the same pointer type as the others.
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
    // Measured from the ground's start rather than from the last block, so the section ends 3 past
    // the far edge however many stairs were laid. CheckRaised keeps the second row from running
    // off that edge.
    c.Gap(from + length + 3 - c.At());
}

// The 7 is made up of the three gaps of 2 that LayRaised leaves on the ground plus 1 for the wall,
// so it has to follow any change there. The default 6 stairs need 2 * 6 + 7 = 19, which fits the
// default length of 20; 7 stairs need 21 and are refused.
std::string CheckRaised(const PlanSection& s) {
    int stairs = s.Count("stairs");
    if (static_cast<float>(2 * stairs + 7) > s.Number("length"))
        return fmt::format("field \"stairs\": {0} and {0} stairs with the wall need a length of {1}", stairs,
                           2 * stairs + 7);
    return "";
}

// The first row is the whole supply for the walls. Its size is taken from the plan as it stands,
// not worked out from the heights as in LayClimb, and this kind has no check to compare the two.
void LayGauntlet(const PlanSection& s, Course& c) {
    c.Stairs(s.Count("stairs"));
    c.Gap(3);
    for (float wall : s.Numbers("walls")) {
        c.Wall(wall);
        c.Gap(3.5f);
    }
}

// The sign follows Leg::turn: +1 is right, -1 left.
void LayCorner(const PlanSection& s, Course& c) {
    c.Corner(s.Text("turn") == "right" ? 1 : -1, s.Number("before"));
}

void LayFinish(const PlanSection& s, Course& c) {
    c.Gap(1);
    c.Stairs(s.Count("stairs"));
    c.Gap(2);
    // With the Gap before it, this puts the staircase 4 past the stair row. Nothing moves the
    // course on afterwards, which suits a section that ends the plan.
    c.level.BonusStaircase(c.At() + 2);
}

void LayMovingWall(const PlanSection& s, Course& c) {
    float height = s.Number("height");
    c.Stairs(BlocksFor(height));
    c.Gap(3);
    c.level.Wall(c.At(), height, s.Number("sink"), s.Number("seconds"));
    // One more than the 3.5 that LayClimb leaves after c.Wall, because this wall was placed
    // through c.level at a given position and its own depth has to be stepped over here.
    c.Gap(4.5f);
}

// Equal values are refused too. A height of 1 is within its own range, yet with the default sink
// of 1 it fails here, so such a wall needs a smaller sink from the plan.
std::string CheckMovingWall(const PlanSection& s) {
    if (s.Number("sink") >= s.Number("height"))
        return fmt::format("field \"sink\": {} must be below the height {}", s.Number("sink"),
                           s.Number("height"));
    return "";
}

// One row pays for the whole climb, so it is sized for the last wall. That is the highest one only
// because CheckRising has refused lists that fall. The list must not be empty, since back() reads
// its last element.
void LayWallStairs(const PlanSection& s, Course& c) {
    std::vector<float> walls = s.Numbers("walls");
    float spacing = s.Number("spacing");
    c.Stairs(BlocksFor(walls.back()));
    c.Gap(3);
    for (float wall : walls) {
        c.Wall(wall);
        // The field counts from one wall to the next and the wall takes 1 of that itself, so the
        // default 2.5 leaves 1.5 of free track between two walls.
        c.Gap(spacing - 1);
    }
    c.Gap(3);
}

// Compares neighbours and reports the first fall. Equal heights pass: 2, 2, 3 is accepted, while
// 2, 3, 1 is refused at the 1.
std::string CheckRising(const PlanSection& s) {
    std::vector<float> walls = s.Numbers("walls");
    for (std::size_t i = 1; i < walls.size(); ++i)
        if (walls[i] < walls[i - 1])
            return fmt::format("field \"walls\": {} after {}: the walls must rise", walls[i], walls[i - 1]);
    return "";
}

// The steps stand edge to edge. The row in front pays for the first one, and the blocks on each
// step are there for the rise to the next, which CheckTerraces verifies.
void LayTerraces(const PlanSection& s, Course& c) {
    std::vector<float> heights = s.Numbers("heights");
    float length = s.Number("length");
    c.Stairs(BlocksFor(heights.front()));
    c.Gap(3);
    float below = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        float from = c.At();
        bool last = i + 1 == heights.size();
        // The first flag is set where this step is higher than the one before, the second where
        // the next one is lower or there is none. Heights 1, 3, 2 give true and false, then true
        // and true, then false and true. Testing last first keeps heights[i + 1] inside the list.
        c.level.RaisedGround(from, length, heights[i], heights[i] > below,
                             last || heights[i + 1] < heights[i]);
        c.Gap(1);
        c.Stairs(s.Count("stairs"));
        // Fills up whatever the stairs left of this step, so that the next one starts exactly at
        // its edge.
        c.Gap(from + length - c.At());
        below = heights[i];
    }
    c.Gap(3);
}

// The 3 is the 1 that LayTerraces leaves before the blocks plus at least 2 after them: with a
// length of 5, 2 stairs fit and 3 do not.
std::string CheckTerraces(const PlanSection& s) {
    std::vector<float> heights = s.Numbers("heights");
    int stairs = s.Count("stairs");
    if (static_cast<float>(stairs + 3) > s.Number("length"))
        return fmt::format("field \"stairs\": {} stairs need a length of {}", stairs, stairs + 3);
    // Each rise has to be paid for by the blocks of a single step; stairs left over from earlier
    // steps are not counted. Falls and level steps pass whatever the stair count.
    for (std::size_t i = 1; i < heights.size(); ++i)
        if (int need = BlocksFor(heights[i] - heights[i - 1]); heights[i] > heights[i - 1] && stairs < need)
            return fmt::format(
                "field \"stairs\": {} stairs do not pay for the rise from {} to {} ({} needed)", stairs,
                heights[i - 1], heights[i], need);
    return "";
}

void LayLedges(const PlanSection& s, Course& c) {
    float height = s.Number("height"), length = s.Number("length");
    c.Stairs(BlocksFor(height));
    c.Gap(3);
    for (int i = 0; i < 2; ++i) {
        float from = c.At();
        c.level.RaisedGround(from, length, height);
        c.Gap(1);
        c.Stairs(s.Count("stairs"));
        // Goes to the ledge's end and then on by the gap, or by 3 after the second ledge. With
        // length 8 and gap 6 the second ledge starts 14 after the first.
        c.Gap(from + length - c.At() + (i == 0 ? s.Number("gap") : 3));
    }
}

std::string CheckLedges(const PlanSection& s) {
    int stairs = s.Count("stairs");
    if (static_cast<float>(stairs + 2) > s.Number("length"))
        return fmt::format("field \"stairs\": {} stairs need a length of {}", stairs, stairs + 2);
    // The runner drops into the gap between the ledges, so the second climb costs the full height
    // again, and the blocks on the first ledge have to cover it.
    if (int need = BlocksFor(s.Number("height")); stairs < need)
        return fmt::format(
            "field \"stairs\": {} stairs do not pay for the climb onto the second ledge ({} needed)", stairs,
            need);
    return "";
}

// Here first is the place of the first corner, one clearance ahead, and first + length that of the
// second. The coins fill what is left between the two clearances.
void LaySBend(const PlanSection& s, Course& c) {
    int turn = s.Text("turn") == "right" ? 1 : -1;
    float first = c.At() + Course::cornerClearance, length = s.Number("length");
    c.Corner(turn);
    c.Coins(static_cast<int>(length - 2 * Course::cornerClearance));
    // Stops one clearance short of the second corner, the room that corner needs before it.
    // Working from the position also takes up any fraction that the cast to a whole number of
    // coins dropped.
    c.Gap(first + length - Course::cornerClearance - c.At());
    c.Corner(-turn);
}

// Lays one block more than LayClimb would for the same height. The two gaps around the volume add
// up to the usual 3 before the wall, so moving the volume means changing both.
void LayGravityWall(const PlanSection& s, Course& c) {
    float height = s.Number("height");
    c.Stairs(BlocksFor(height) + 1);
    c.Gap(1.8f);
    c.level.GravityVolume(c.At());
    c.Gap(1.2f);
    c.Wall(height);
    c.Gap(3.5f);
}

void LayMovingPickups(const PlanSection& s, Course& c) {
    for (int i = 0; i < s.Count("count"); ++i) {
        c.level.Carrier(c.At(), s.Text("motion"), s.Text("carries"));
        c.Gap(s.Number("spacing"));
    }
}

void LayPower(const PlanSection& s, Course& c) {
    c.level.PowerUp(c.At(), s.Text("power"), s.Number("height"));
    c.Gap(1);
}

void LayMagnetField(const PlanSection& s, Course& c) {
    // Beside the runner's path, out of its reach: only the magnet brings them in.
    c.level.PowerUp(c.At(), "magnet", 0.8f);
    c.Gap(2);
    int rows = s.Count("rows");
    for (float side : {-2.2f, 2.2f}) c.level.Coins(c.At(), rows, 0.8f, side);
    // The two rows are placed from the same start and share this stretch: the default 6 rows make
    // 12 coins, 6 on each side, and take up 8 of track.
    c.Gap(static_cast<float>(rows) + 2);
}

/// Distance from a "through" pick-up to the end of the walls after it.
float ThroughRunLength(const PlanSection& s) {
    // The 2 is the gap LayThroughRun leaves after the pick-up and the 1 is the last wall's depth,
    // so both have to change together with it. Four walls at spacing 3 give 2 + 9 + 1 = 12, which
    // CheckThroughRun still accepts; a fifth makes 15 and is refused.
    return 2 + s.Number("spacing") * static_cast<float>(s.Numbers("walls").size() - 1) + 1;
}

void LayThroughRun(const PlanSection& s, Course& c) {
    // Room to come down from whatever came before: the pick-up lies low.
    c.Gap(4);
    c.level.PowerUp(c.At(), "through", 0.8f);
    c.Gap(2);
    for (float wall : s.Numbers("walls")) {
        c.Wall(wall);
        c.Gap(s.Number("spacing") - 1);
    }
    c.Gap(3);
}

std::string CheckThroughRun(const PlanSection& s) {
    // The shortest "through" lasts 2 s: 14 at the track's speed, with a little to spare.
    if (float length = ThroughRunLength(s); length > 12)
        return fmt::format(
            "field \"walls\": the walls end {} after the power-up, past the 12 that the shortest "
            "\"through\" covers",
            length);
    return "";
}

void LayX2Coins(const PlanSection& s, Course& c) {
    c.level.PowerUp(c.At(), "x2", 0.8f);
    c.Gap(2);
    c.Coins(s.Count("count"));
    c.Gap(2);
}

}  // namespace

// Built once, on the first call, and kept until the program ends, so references and pointers into
// it stay valid. Field entries are positional: name, type, min, max, choices, default, meaning.
// The names must match the strings the Lay and Check functions ask for, and a kind that lists no
// check keeps a null one, which callers have to test for.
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
        {"movingWall",
         "a row of stairs, then a wall that sinks and rises again",
         {Height("height", 1, 8, "of the wall at its highest"),
          {"sink", Type::Number, 0.5, 7, {}, 1, "how far it sinks"},
          {"seconds", Type::Number, 0.5, 5, {}, 1.5, "for one way"}},
         LayMovingWall,
         CheckMovingWall},
        {"wallStairs",
         "a row of stairs, then rising walls close together: one long climb over all of them",
         {{"walls", Type::Numbers, 0.5, 8, {}, nullptr, "the heights of the walls, rising"},
          {"spacing", Type::Number, 2, 5, {}, 2.5, "from one wall to the next"}},
         LayWallStairs,
         CheckRising},
        {"terraces",
         "a row of stairs, then raised ground in steps of several heights, up and down, with stairs on each",
         {{"heights", Type::Numbers, 0.5, 6, {}, nullptr, "of the steps, in order"},
          {"length", Type::Number, 5, 30, {}, 8, "of each step"},
          {"stairs", Type::Count, 1, 20, {}, 3, "blocks on each step"}},
         LayTerraces,
         CheckTerraces},
        {"ledges",
         "a row of stairs, then two raised ledges with a gap between them to drop into and climb out of",
         {Height("height", 0.5, 5, "of the ledges"),
          {"length", Type::Number, 4, 30, {}, 8, "of each ledge"},
          {"gap", Type::Number, 3, 12, {}, 6, "between the ledges"},
          {"stairs", Type::Count, 1, 20, {}, nullptr, "blocks on each ledge"}},
         LayLedges,
         CheckLedges},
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
        {"sBend",
         "two opposite quarter turns with a coin trail between them",
         {{"turn", Type::Choice, 0, 0, {"left", "right"}, nullptr, "the first turn"},
          {"length", Type::Number, 10, 30, {}, 12, "between the turns"}},
         LaySBend},
        {"gravityWall",
         "a row of stairs, then a wall just after a volume that pulls a rising runner down",
         {Height("height", 0.5, 8, "of the wall")},
         LayGravityWall},
        {"movingPickups",
         "pick-ups carried over the track by moving holders",
         {{"motion", Type::Choice, 0, 0, {"slide", "bob", "spin", "circle"}, nullptr, "how the holders move"},
          {"carries", Type::Choice, 0, 0, {"coin", "stair"}, "coin", "what each holder carries"},
          {"count", Type::Count, 1, 10, {}, 3, "holders"},
          {"spacing", Type::Number, 2, 10, {}, 3, "from one holder to the next"}},
         LayMovingPickups},
        {"power",
         "a power-up pick-up on the track",
         {{"power", Type::Choice, 0, 0, {"magnet", "x2", "through"}, nullptr, "which"},
          {"height", Type::Number, 0.5, 8, {}, 0.8, "above the ground"}},
         LayPower},
        {"magnetField",
         "a magnet, then rows of coins beside the track that only the magnet brings in",
         {{"rows", Type::Count, 2, 20, {}, 6, "coins on each side"}},
         LayMagnetField},
        {"throughRun",
         "room to land, a \"through\" power-up low over the track, then walls it carries the runner through",
         {{"walls", Type::Numbers, 0.5, 8, {}, nullptr, "the heights of the walls"},
          {"spacing", Type::Number, 2, 5, {}, 3, "from one wall to the next"}},
         LayThroughRun,
         CheckThroughRun},
        {"x2Coins",
         "a coin doubler, then a coin trail",
         {{"count", Type::Count, 3, 30, {}, 10, "coins"}},
         LayX2Coins},
        {finishKind,
         "the last row of stairs and the bonus staircase (the last section of every plan)",
         {{"stairs", Type::Count, 1, 40, {}, 10, "blocks for the climb up the staircase"}},
         LayFinish},
    };
    return kinds;
}

// Text and choices come out in JSON quotes. One line reads: carries ("coin", "stair", default
// "coin"): what each holder carries.
std::string DescribeSectionKinds() {
    std::string text;
    for (const SectionKind& kind : SectionKinds()) {
        text += fmt::format("{}: {}\n", kind.name, kind.meaning);
        for (const SectionField& field : kind.fields) {
            std::string values;
            if (field.type == Type::Choice)
                for (const std::string& choice : field.choices)
                    values += (values.empty() ? "" : ", ") + nlohmann::json(choice).dump();
            else
                values = fmt::format("{} to {}{}", field.min, field.max,
                                     field.type == Type::Numbers ? ", a list" : "");
            // Stays empty for a null default, so a field shown without one is a field the plan
            // must give.
            std::string fallback;
            if (field.fallback.is_number())
                fallback = fmt::format(", default {}", field.fallback.get<double>());
            else if (!field.fallback.is_null())
                fallback = ", default " + field.fallback.dump();
            text += fmt::format("    {} ({}{}): {}\n", field.name, values, fallback, field.meaning);
        }
    }
    return text;
}

// Compares names exactly, case included, and returns null for an unknown one. The pointer leads
// into the static table, so the caller must not free it.
const SectionKind* FindSectionKind(std::string_view name) {
    for (const SectionKind& kind : SectionKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

}  // namespace authoring
