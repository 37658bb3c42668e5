/*
 * Reads the packaged level, skin and material assets and checks the structure that a running game
 * expects of them. Most tests go through one fixture: it places a level from its template in a
 * fresh world, looks objects up by tag or component type, then destroys the level and runs a frame
 * before placing the next. The tag and type lookups span the whole world, so their counts hold for
 * one map only while no other level is present. Nothing starts a run; positions, counts and links
 * are judged as loaded. The material test differs in that it also walks the raw JSON files to
 * gather names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "app/RegisterTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/data/LevelOrder.h"
#include "game/data/PowerUps.h"
#include "game/run/CharacterConfig.h"
#include "game/run/EndStair.h"
#include "game/run/EndStairCreator.h"
#include "game/run/Level.h"
#include "game/run/MapColorController.h"
#include "game/run/MoveHorizontal.h"
#include "game/run/Player.h"
#include "game/run/RadiusMoving.h"
#include "game/run/RotateCube.h"
#include "game/run/RotateMovement.h"
#include "game/run/UpDownCube.h"
#include "game/screens/ScreensTypes.h"

namespace {

/// Every map of the level order; the first six share one shape (opening row, rising walls, raised
/// ground, a gauntlet).
const std::vector<std::string>& maps = game::LevelOrder::MapNames();
// Spelled out by name, so a change in the level order does not change which maps the stricter
// content test reads.
const std::vector<std::string> firstSix = {"31", "32", "33", "34", "35", "36"};

// Keeps the text of each line that is not Info. Tests compare the result with an empty list rather
// than checking a flag, so a failure prints the offending messages.
std::vector<std::string> Problems(const engine::MemoryLogSink& log) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.Lines())
        if (line.level != engine::LogLevel::Info) out.push_back(line.text);
    return out;
}

/// A world over the packaged assets with every type the game's files name.
class PackagedAssets : public testing::Test {
protected:
    // Registration has to come before the first template is loaded, because the asset files refer
    // to component types by name.
    PackagedAssets() {
        app::RegisterTypes(world.Assets().Reflection());
        game::RegisterScreensTypes(world.Assets().Reflection());
    }
    /// A level placed in the world (not yet started).
    game::Level* Place(const std::string& map) {
        // A template that does not load gives null here, which the callers turn into a failed
        // assertion naming the map. The Level is looked up on the root object of the new instance.
        auto source = world.Assets().Load<const engine::ObjectTemplate>("Levels/Level_" + map);
        if (!source) return nullptr;
        return world.Instantiate(*source).GetComponent<game::Level>();
    }
    std::vector<engine::Object*> Tagged(const char* tag) { return world.FindObjectsWithTag(tag); }
    // World height of the centre of the box's top face. Going through TransformPoint counts the
    // object's scale and its parents: an unscaled, upright box of height 1 centred on an object at
    // y 0.5 gives 1. The object must have a BoxCollider, as the pointer is used unchecked.
    static float Top(engine::Object& o) {
        auto* box = o.GetComponent<engine::BoxCollider>();
        return o.GetTransform().TransformPoint(box->BoxCenter() + glm::vec3(0, box->BoxSize().y / 2, 0)).y;
    }

    // Declared before the world, so the sink is built first and destroyed last, and still exists
    // while the world is set up and torn down.
    engine::MemoryLogSink log;
    engine::World world;
};

TEST_F(PackagedAssets, EveryLevelLoadsWithoutErrorLines) {
    for (const std::string& map : maps) {
        SCOPED_TRACE("Level_" + map);
        // Without this, a line logged by one map would be reported again under the maps after it.
        log.Clear();
        game::Level* level = Place(map);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(Problems(log), std::vector<std::string>{});
        world.Destroy(level->Owner());
        world.Frame(1.0 / 60);
    }
}

TEST_F(PackagedAssets, EveryLevelCarriesItsColourSetsForTheSharedMaterials) {
    for (const std::string& map : maps) {
        SCOPED_TRACE("Level_" + map);
        game::Level* level = Place(map);
        ASSERT_NE(level, nullptr);
        auto controllers = level->Owner().GetComponentsInChildren<game::MapColorController>();
        ASSERT_EQ(controllers.size(), 1u);
        const game::MapColorScriptable& sets = controllers[0]->mapColorConfig;
        EXPECT_GE(sets.listWallColors.size(), 1u);
        // Equal lengths mean that an index valid for the wall colours is valid in the three land
        // lists too.
        EXPECT_EQ(sets.listLandMainColor.size(), sets.listWallColors.size());
        EXPECT_EQ(sets.listLandHighlightColor.size(), sets.listWallColors.size());
        EXPECT_EQ(sets.listLandRimColor.size(), sets.listWallColors.size());
        // Compared with what the database returns for the same name, so a level must refer to the
        // shared material and not to one of its own.
        EXPECT_EQ(controllers[0]->landMaterial, world.Assets().Load<engine::Material>("Materials/Land"));
        EXPECT_EQ(controllers[0]->wallMaterial, world.Assets().Load<engine::Material>("Materials/Wall"));
        world.Destroy(level->Owner());
        world.Frame(1.0 / 60);
    }
}

TEST_F(PackagedAssets, EveryTrackTurnsCornersAtAnEvenPaceWithTheRunnerOnItsAnchor) {
    for (const std::string& map : maps) {
        SCOPED_TRACE("Level_" + map);
        game::Level* level = Place(map);
        ASSERT_NE(level, nullptr);
        ASSERT_GE(level->ways.size(), 3u);
        // The level's flat point list must be its ways joined in order. Pointers are compared, so
        // the entries have to be the same transforms, not merely others at equal positions.
        std::vector<engine::Transform*> flattened;
        for (const auto& way : level->ways)
            for (const auto& point : way->listPoints) flattened.push_back(point.Get());
        std::vector<engine::Transform*> stored;
        for (const auto& point : level->points) stored.push_back(point.Get());
        EXPECT_EQ(stored, flattened);
        float length = 0;
        for (std::size_t i = 1; i < stored.size(); ++i)
            length += glm::distance(stored[i - 1]->Position(), stored[i]->Position());
        // The duration encodes a pace of 7 units per second along the straight lines between
        // points. A 280-unit track must last 40 s, and the 30 to 60 s limits allow about 210 to
        // 420 units.
        EXPECT_NEAR(level->duration, length / 7.0f, 1e-3f);
        EXPECT_GE(level->duration, 30.0f);
        EXPECT_LE(level->duration, 60.0f);

        // One turn tag sits between each pair of neighbouring ways, so three ways need two
        // corners.
        std::size_t corners = Tagged("rotateLeft").size() + Tagged("rotateRight").size();
        EXPECT_EQ(corners, level->ways.size() - 1);
        ASSERT_TRUE(level->target);
        // The expected scale is only about 0.00267, hence the tight tolerance: one of 0.001 would
        // let an error of more than a third pass.
        EXPECT_NEAR(level->target->LossyScale().x, 1 / 375.0f, 1e-7f);
        auto* turner = level->target->Owner().GetComponent<game::RotateMovement>();
        ASSERT_NE(turner, nullptr);
        ASSERT_TRUE(level->player);
        // The runner must be the target's first child, and the turner must hold that same runner's
        // rigidbody; both checks compare identity.
        EXPECT_EQ(&level->target->GetChild(0)->Owner(), &level->player->Owner());
        EXPECT_EQ(turner->playerRigibody.Get(), level->player->Owner().GetComponent<engine::Rigidbody>());
        ASSERT_NE(level->player->Owner().GetComponent<engine::BoxCollider>(), nullptr);
        ASSERT_TRUE(level->player->objStair);
        EXPECT_EQ(level->player->objStair->Nodes().front().tag, "playerstair");
        ASSERT_TRUE(level->player->objMagnetController);
        EXPECT_FALSE(level->player->objMagnetController->ActiveSelf());
        EXPECT_GE(level->cameraPath.size(), 3u);
        ASSERT_TRUE(level->winFz);
        EXPECT_FALSE(level->winFz->ActiveSelf());
        world.Destroy(level->Owner());
        world.Frame(1.0 / 60);
    }
}

TEST_F(PackagedAssets, TheFirstSixLevelsHoldGroundPickUpsRisingWallsVolumesAndMovingProps) {
    // These four results build up over the six maps and are judged after the loop, since a single
    // map need not hold every power-up, a speed zone or the extreme wall heights.
    std::set<std::string> powers;
    std::set<std::vector<float>> wallRows;
    int speedZones = 0;
    float lowest = 100, tallest = 0;
    for (const std::string& map : firstSix) {
        SCOPED_TRACE("Level_" + map);
        game::Level* level = Place(map);
        ASSERT_NE(level, nullptr);
        int raised = 0;
        for (engine::Object* land : Tagged("land")) {
            auto* box = land->GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->IsTrigger());
            // Adds one for each piece of ground whose top lies above 0.5, so ground at the base
            // height does not count.
            raised += Top(*land) > 0.5f;
        }
        EXPECT_GE(raised, 1) << "raised ground";
        EXPECT_GE(Tagged("stair").size(), 40u);
        EXPECT_GE(Tagged("coin").size(), 20u);
        EXPECT_GE(Tagged("gravitypoint").size(), 1u);
        speedZones += static_cast<int>(Tagged("maxspeed").size());
        for (const game::PowerUp& power : game::powerUps)
            if (!Tagged(power.tag).empty()) powers.insert(power.tag);

        // The walls in track order: each map has its own, and they grow taller than the first.
        std::vector<float> heights;
        for (engine::Object* wall : Tagged("wall")) {
            EXPECT_TRUE(wall->GetComponent<engine::BoxCollider>()->IsTrigger());
            heights.push_back(Top(*wall));
        }
        ASSERT_GE(heights.size(), 10u);
        // Only one wall has to rise above the first: heights 1, 1, 2 pass, while 3, 2, 1 fail. The
        // size check above also keeps max_element and heights[0] off an empty list.
        EXPECT_GT(*std::max_element(heights.begin(), heights.end()), heights[0]);
        // The insert reports false when an identical row is already stored. The whole sequence
        // counts, so the same heights in another order make a different row.
        EXPECT_TRUE(wallRows.insert(heights).second) << "the same walls as an earlier map";
        lowest = std::min(lowest, *std::min_element(heights.begin(), heights.end()));
        tallest = std::max(tallest, *std::max_element(heights.begin(), heights.end()));

        EXPECT_FALSE(world.FindObjectsOfType<game::MoveHorizontal>().empty());
        EXPECT_FALSE(world.FindObjectsOfType<game::UpDownCube>().empty());
        EXPECT_FALSE(world.FindObjectsOfType<game::RadiusMoving>().empty());
        EXPECT_FALSE(world.FindObjectsOfType<game::RotateCube>().empty());
        world.Destroy(level->Owner());
        world.Frame(1.0 / 60);
    }
    std::set<std::string> every;
    for (const game::PowerUp& power : game::powerUps) every.insert(power.tag);
    EXPECT_EQ(powers, every) << "each power-up lies on one of the maps";
    EXPECT_GE(speedZones, 1);
    EXPECT_FLOAT_EQ(lowest, 1);
    EXPECT_FLOAT_EQ(tallest, 4.5f);
}

TEST_F(PackagedAssets, EveryTrackEndsInTwentyBonusStepsItRunsPast) {
    for (const std::string& map : maps) {
        SCOPED_TRACE("Level_" + map);
        game::Level* level = Place(map);
        ASSERT_NE(level, nullptr);
        auto creators = world.FindObjectsOfType<game::EndStairCreator>();
        ASSERT_EQ(creators.size(), 1u);
        engine::Transform& base = creators[0]->GetTransform();
        // Children without an EndStair are skipped, so the index used below is the order among the
        // steps themselves.
        std::vector<game::EndStair*> steps;
        for (engine::Transform* child : base.Children())
            if (auto* step = child->Owner().GetComponent<game::EndStair>()) steps.push_back(step);
        ASSERT_EQ(steps.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            game::EndStair& step = *steps[static_cast<std::size_t>(i)];
            EXPECT_EQ(step.Owner().Tag(), "end");
            // Values start at 2, so the twentieth step, index 19, is worth 21 and is the only one
            // marked as the maximum.
            EXPECT_EQ(step.value, i + 2);
            EXPECT_EQ(step.isMax, i == 19);
            ASSERT_TRUE(step.textValue);
            EXPECT_EQ(step.textValue->text, "x" + std::to_string(i + 2));
            EXPECT_GE(step.Owner().GetComponents<engine::BoxCollider>().size(), 2u);
            glm::vec3 at = step.GetTransform().LocalPosition();
            // Each step is 5 higher and 5 further than the one before: index 3 lies at y 17, z 15,
            // and the last at y 97, z 95.
            EXPECT_NEAR(at.y, 2 + 5.0f * i, 1e-4f);
            EXPECT_NEAR(at.z, 5.0f * i, 1e-4f);
        }
        // Expressed in the staircase's own space, the track's last point must lie beyond the last
        // step's z of 95 and on the centre line, whichever way the level faces.
        glm::vec3 end = base.InverseTransformPoint(level->points.back()->Position());
        EXPECT_GT(end.z, 95);
        EXPECT_NEAR(end.x, 0, 1e-3f);
        world.Destroy(level->Owner());
        world.Frame(1.0 / 60);
    }
}

TEST_F(PackagedAssets, EverySkinCarriesItsAnimatorParametersAndConfig) {
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE("skin_" + std::to_string(id));
        // Skins stay in the world after their turn, but the lookups below start from the new
        // model, so only the log needs resetting.
        log.Clear();
        auto skin =
            world.Assets().Load<const engine::ObjectTemplate>("Characters/skin_" + std::to_string(id));
        ASSERT_TRUE(skin);
        engine::Object& model = world.Instantiate(*skin);
        EXPECT_EQ(Problems(log), std::vector<std::string>{});
        auto* animator = model.GetComponentInChildren<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        std::set<std::string> names;
        for (const auto& parameter : animator->Parameters()) names.insert(parameter.name);
        // Comparing sets ignores the order of the parameters but fails on a missing name as well
        // as on an extra one.
        EXPECT_EQ(names, (std::set<std::string>{"isClimb", "isFallDown", "isStart", "isWin"}));
        EXPECT_NE(model.GetComponentInChildren<game::CharacterConfig>(), nullptr);
        EXPECT_FALSE(model.GetComponentsInChildren<engine::MeshRenderer>().empty());
    }
}

/// Every material a level or skin file names.
void CollectMaterials(const nlohmann::json& value, std::set<std::string>& out) {
    // Walks the JSON recursively and stops at plain values. An object that names a material is
    // still searched further, since its other members may name more; the set drops repeats.
    if (value.is_object()) {
        if (auto it = value.find("asset");
            it != value.end() && it->is_string() && it->get<std::string>().starts_with("Materials/"))
            out.insert(it->get<std::string>());
        for (const auto& [key, child] : value.items()) CollectMaterials(child, out);
    } else if (value.is_array()) {
        for (const auto& child : value) CollectMaterials(child, out);
    }
}

TEST_F(PackagedAssets, EveryMaterialTheLevelsAndSkinsNameHasTheToonColours) {
    std::set<std::string> names;
    // The walk does not follow references from one file into another, so the shared parts are
    // listed here beside the skins and levels.
    std::vector<std::string> files = {"Levels/Parts/EndStep", "Levels/Parts/PlayerStair", "Characters/skin_1",
                                      "Characters/skin_2", "Characters/skin_3"};
    for (const std::string& map : maps) files.push_back("Levels/Level_" + map);
    for (const std::string& file : files) {
        std::ifstream in(world.Assets().Root() / (file + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves the text empty, and parsing that throws, so a
        // missing file fails the test instead of being passed over.
        CollectMaterials(nlohmann::json::parse(text.str()), names);
    }
    // Guards against an empty result: had the walk found no names, the loop below would check
    // nothing and still pass.
    EXPECT_TRUE(names.count("Materials/Land") && names.count("Materials/Wall"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto material = world.Assets().Load<engine::Material>(name);
        ASSERT_TRUE(material);
        for (const char* property : {"_Color", "_HighlightColor", "_RimColor"})
            EXPECT_TRUE(material->HasProperty(property)) << property;
    }
}

}  // namespace
