/*
 * Rebuilds a small level file that the test writes itself and checks the stored points, the
 * duration and the staircase, both in the JSON and after loading the level into a scene. The
 * fixture writes a step template and a level with outdated contents into the scene's assets
 * folder, and the rebuild works on those files by path. Further tests check that a second rebuild
 * changes nothing, that check mode does not write and that bad input leaves the file alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "authoring/LevelRebuild.h"
#include "engine/ui/Text.h"
#include "game/run/EndStair.h"
#include "game/run/RunScene.h"

namespace {

using nlohmann::json;
using run_test::RunScene;

json Point(int id, float x, float z) {
    return {{"name", "P" + std::to_string(id)}, {"id", id}, {"transform", {{"position", {x, 0, z}}}}};
}

// EndStair is the third component after two colliders, and the tests read it at index 2. The
// template's ids 1 to 4 would repeat with every copied step, and 1 is also the level's id, so the
// rebuild has to give the copies new ones.
json StepTemplate() {
    return {{"objects",
             {{{"name", "Step"},
               {"tag", "end"},
               {"id", 1},
               {"components",
                {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                 {{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                 {{"type", "EndStair"},
                  {"id", 2},
                  {"fields", {{"textValue", {{"ref", 3}}}, {"textValue2", {{"ref", 4}}}}}}}},
               {"children",
                {{{"name", "Label"}, {"id", 3}, {"components", {{{"type", "Text"}}}}},
                 {{"name", "Label2"}, {"id", 4}, {"components", {{{"type", "Text"}}}}}}}}}}};
}

// The track runs 30 along z, 40 across from the end of Way1 to the start of Way2, and 35 along z
// again, 105 in all. The file starts out wrong on purpose: a duration of 40, no points, an old
// step under the creator and a stray one under the level.
json LevelFile(int stairCount) {
    json ways = {
        {{"name", "Way1"},
         {"id", 20},
         {"components", {{{"type", "Way"}, {"fields", {{"listPoints", {{{"ref", 10}}, {{"ref", 11}}}}}}}}},
         {"children", {Point(10, 0, 0), Point(11, 0, 30)}}},
        {{"name", "Way2"},
         {"id", 21},
         {"components", {{{"type", "Way"}, {"fields", {{"listPoints", {{{"ref", 12}}, {{"ref", 13}}}}}}}}},
         {"children", {Point(12, 40, 30), Point(13, 40, 65)}}}};
    json creator = {
        {"name", "EndStairs"},
        {"id", 30},
        {"transform", {{"position", {40, 0, 65}}}},
        {"components",
         {{{"type", "EndStairCreator"},
           {"fields", {{"endStairTemplate", {{"asset", "Stairs/step"}}}, {"stairCount", stairCount}}}}}},
        {"children", {{{"name", "OldStep"}, {"tag", "end"}, {"id", 31}}}}};
    // The creator must stay third among the children, because the fixture and one of the bad input
    // cases reach it by index 2.
    json level = {
        {"name", "Level_t"},
        {"id", 1},
        {"components",
         {{{"type", "Level"}, {"fields", {{"ways", {{{"ref", 20}}, {{"ref", 21}}}}, {"duration", 40}}}}}},
        {"children", {ways[0], ways[1], creator, {{"name", "Stray"}, {"tag", "end"}}}}};
    return {{"objects", {level}}};
}

class LevelRebuildTest : public testing::Test {
protected:
    LevelRebuildTest() {
        scene.WriteAsset("Stairs/step", StepTemplate());
        scene.WriteAsset("Levels/Level_t", LevelFile(3));
    }
    json Read() {
        // Parses the file from disk each time, so a test sees what was written and not a document
        // held in memory.
        return json::parse(store_test::ReadBytes(scene.World().Assets().Root() / "Levels/Level_t.json"));
    }
    json& Creator(json& doc) { return doc["objects"][0]["children"][2]; }

    RunScene scene;
};

TEST_F(LevelRebuildTest, WritesTheFlattenedPointsTheDurationAndTheStaircase) {
    authoring::LevelRebuild result = authoring::RebuildLevelFile(scene.World().Assets().Root(), "t");
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.points, 4);
    // The length of 105 divided by 7 gives the 15 that the file must hold as well.
    EXPECT_FLOAT_EQ(result.duration, 105.0f / 7.0f);
    EXPECT_EQ(result.steps, 3);

    json doc = Read();
    json& fields = doc["objects"][0]["components"][0]["fields"];
    // The points of all ways become one list, in the order of the ways and of the points within
    // each.
    EXPECT_EQ(fields["points"], json::parse(R"([{"ref":10},{"ref":11},{"ref":12},{"ref":13}])"));
    EXPECT_FLOAT_EQ(fields["duration"].get<float>(), 15.0f);
    EXPECT_EQ(doc["objects"][0]["children"].size(), 3u) << "the stray step is gone";
    json& steps = Creator(doc)["children"];
    // Three and not four: the old step is replaced, not kept beside the new ones.
    ASSERT_EQ(steps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        json& step = steps[i];
        // Positions are relative to the creator, so x is 0 although the creator stands at x 40.
        // The steps come out at (0, 2, 0), (0, 7, 5) and (0, 12, 10).
        EXPECT_EQ(step["transform"]["position"], json({0.0f, 5.0f * i + 2, 5.0f * i}));
        json& stair = step["components"][2]["fields"];
        // Values start at 2, so three steps carry 2, 3 and 4, and the last alone is marked as the
        // highest.
        EXPECT_EQ(stair["value"], i + 2);
        EXPECT_EQ(stair["isMax"], i == 2);
        EXPECT_EQ(step["children"][0]["components"][0]["fields"]["text"], "x" + std::to_string(i + 2));
        EXPECT_EQ(step["children"][1]["components"][0]["fields"]["text"], "x" + std::to_string(i + 2));
    }
    std::set<int> ids;
    // Walks through the entire document, components included. References are stored under "ref"
    // and so are not mistaken for ids. It is a std::function because the lambda calls itself by
    // name.
    std::function<void(const json&)> collect = [&](const json& v) {
        if (v.is_object()) {
            if (v.contains("id")) {
                EXPECT_TRUE(ids.insert(v["id"].get<int>()).second) << v["id"];
            }
            for (auto& [k, c] : v.items()) collect(c);
        } else if (v.is_array()) {
            for (auto& c : v) collect(c);
        }
    };
    collect(doc);
}

TEST_F(LevelRebuildTest, TheRebuiltFileLoadsAndRebuildingAgainChangesNothing) {
    const auto& root = scene.World().Assets().Root();
    std::string original = store_test::ReadBytes(root / "Levels/Level_t.json");
    authoring::LevelRebuild check = authoring::RebuildLevelFile(root, "t", authoring::RebuildMode::Check);
    EXPECT_TRUE(check.error.empty()) << check.error;
    // Check mode reports through upToDate that the file differs from the computed one, without an
    // error and without writing.
    EXPECT_FALSE(check.upToDate);
    EXPECT_FALSE(check.written);
    EXPECT_EQ(store_test::ReadBytes(root / "Levels/Level_t.json"), original);

    authoring::LevelRebuild first = authoring::RebuildLevelFile(root, "t");
    ASSERT_TRUE(first.written);
    // upToDate describes the file as it was before this call, so it is false although the file is
    // right afterwards.
    EXPECT_FALSE(first.upToDate);
    std::string rebuilt = store_test::ReadBytes(root / "Levels/Level_t.json");
    authoring::LevelRebuild again = authoring::RebuildLevelFile(root, "t");
    ASSERT_TRUE(again.written);
    // An up-to-date file still counts as written. Its equal bytes below show that steps and ids do
    // not pile up or shift from one rebuild to the next.
    EXPECT_TRUE(again.upToDate);
    EXPECT_EQ(store_test::ReadBytes(root / "Levels/Level_t.json"), rebuilt);
    EXPECT_TRUE(authoring::RebuildLevelFile(root, "t", authoring::RebuildMode::Check).upToDate);

    // Drops earlier log lines, so the loop at the end judges only the loading and placing of the
    // rebuilt level.
    scene.log.Clear();
    auto level = scene.World().Assets().Load<const engine::ObjectTemplate>("Levels/Level_t");
    ASSERT_TRUE(level);
    engine::Object& placed = scene.World().Instantiate(*level);
    auto steps = placed.GetComponentsInChildren<game::EndStair>();
    ASSERT_EQ(steps.size(), 3u);
    // The second step has the value 1 + 2, and its label was reached through the reference in the
    // copied step, so the references must point into the copy.
    EXPECT_EQ(steps[1]->textValue->text, "x3");
    EXPECT_TRUE(steps[2]->isMax);
    for (const engine::LogLine& line : scene.log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(LevelRebuildTest, BadInputIsReportedAndLeavesTheFileAsItWas) {
    struct Case {
        const char* map;
        std::function<void(RunScene&)> prepare;
        const char* error;
    };
    // A null prepare leaves the valid files in place, so there the map name alone causes the
    // error. The other two spoil the template or the level before the rebuild.
    const Case cases[] = {
        {"../t", nullptr, "refused"},
        {"missing", nullptr, "cannot be read"},
        {"t",
         [](RunScene& s) {
             s.WriteAsset("Stairs/step", {{"objects", json::array()}});
         },
         "no object to copy"},
        {"t",
         [](RunScene& s) {
             json doc = LevelFile(3);
             doc["objects"][0]["children"][2]["components"][0]["fields"]["stairCount"] = "many";
             s.WriteAsset("Levels/Level_t", doc);
         },
         "Levels/Level_t"},
    };
    for (const Case& c : cases) {
        // A scene of its own for each case, so a spoiled template or level does not carry over
        // into the next one.
        RunScene local;
        local.WriteAsset("Stairs/step", StepTemplate());
        local.WriteAsset("Levels/Level_t", LevelFile(3));
        if (c.prepare) c.prepare(local);
        // Level_t is watched even when another map name is passed, since a bad name must not lead
        // to a change in it either.
        std::string before = store_test::ReadBytes(local.World().Assets().Root() / "Levels/Level_t.json");
        authoring::LevelRebuild result = authoring::RebuildLevelFile(local.World().Assets().Root(), c.map);
        EXPECT_FALSE(result.written) << c.map;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(store_test::ReadBytes(local.World().Assets().Root() / "Levels/Level_t.json"), before);
    }
}

}  // namespace
