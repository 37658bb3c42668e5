/*
 * Covers the end staircase: EndStairCreator, which builds numbered steps from a template, and
 * EndStair, which shows its multiplier and reshapes a collider when it is the top one. StepTree
 * supplies the template as JSON, Creator places a creator in the scene, and Steps finds what it
 * spawned. The collider test skips the creator and sets isMax by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/run/EndStair.h"
#include "game/run/EndStairCreator.h"

namespace {

using run_test::RunScene;

// Builds one step with the given number of colliders, of which the second, if there is one, is a
// trigger. The references 11 and 12 point at the ids of the two label children and must match
// them.
nlohmann::json StepTree(int colliders) {
    nlohmann::json components = nlohmann::json::array();
    for (int i = 0; i < colliders; ++i)
        components.push_back(
            {{"type", "BoxCollider"}, {"fields", {{"size", {4, 1, 4}}, {"isTrigger", i == 1}}}});
    components.push_back(
        {{"type", "EndStair"}, {"fields", {{"textValue", {{"ref", 11}}}, {"textValue2", {{"ref", 12}}}}}});
    return {{"objects",
             {{{"name", "Step"},
               {"tag", "end"},
               {"components", components},
               {"children",
                {{{"name", "Label"}, {"id", 11}, {"components", {{{"type", "Text"}}}}},
                 {{"name", "Label2"}, {"id", 12}, {"components", {{{"type", "Text"}}}}}}}}}}};
}

class EndStairTest : public testing::Test {
protected:
    game::EndStairCreator& Creator(int stairCount, int colliders = 2) {
        engine::Object& o = scene.World().CreateObject("EndStairs");
        o.GetTransform().SetPosition({0, 0, 100});
        auto& creator = o.AddComponent<game::EndStairCreator>();
        creator.endStairTemplate = scene.Template("Stairs/step", StepTree(colliders));
        creator.stairCount = stairCount;
        return creator;
    }
    std::vector<game::EndStair*> Steps() { return scene.World().FindObjectsOfType<game::EndStair>(); }

    RunScene scene;
};

TEST_F(EndStairTest, SetValueShowsTheMultiplierOnBothLabels) {
    auto& creator = Creator(1);
    creator.SpawnEndStairLevel();
    game::EndStair& step = *Steps().front();
    step.SetValue(7);
    EXPECT_EQ(step.value, 7);
    EXPECT_EQ(step.textValue->text, "x7");
    EXPECT_EQ(step.textValue2->text, "x7");
}

TEST_F(EndStairTest, AStaircaseNumbersItsStepsFromTwoAndMarksOnlyTheLastAsTop) {
    Creator(3).SpawnEndStairLevel();
    std::vector<game::EndStair*> steps = Steps();
    ASSERT_EQ(steps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps[i]->value, i + 2);
        EXPECT_EQ(steps[i]->isMax, i == 2);
        EXPECT_EQ(steps[i]->textValue->text, "x" + std::to_string(i + 2));
        // Each step is 5 higher and 5 further than the one before, from a height of 2. Three steps
        // sit at heights 2, 7 and 12, relative to the creator, so its own z of 100 does not
        // appear.
        EXPECT_EQ(steps[i]->GetTransform().LocalPosition(), glm::vec3(0, 5.0f * i + 2, 5.0f * i));
        EXPECT_EQ(steps[i]->Owner().Tag(), "end");
    }
}

TEST_F(EndStairTest, RebuildingReplacesTheOldStepsAndAnEmptyStaircaseOnlyClears) {
    auto& creator = Creator(20);
    creator.SpawnEndStairLevel();
    // This object was not made by the creator but carries the same tag. It is gone after the
    // rebuild, so clearing goes by tag and not by a list of spawned steps.
    scene.World().CreateObject("Stray").SetTag("end");
    creator.SpawnEndStairLevel();
    EXPECT_EQ(Steps().size(), 20u);
    EXPECT_EQ(scene.World().FindObjectsWithTag("end").size(), 20u);
    // Numbering starts at 2, so the twentieth step has the value 21.
    EXPECT_EQ(Steps().back()->value, 21);
    creator.stairCount = 0;
    creator.SpawnEndStairLevel();
    EXPECT_TRUE(scene.World().FindObjectsWithTag("end").empty());
}

TEST_F(EndStairTest, TheTopStepStretchesItsSecondColliderIntoATallColumn) {
    struct Case {
        int colliders;
        bool top;
        glm::vec3 lastSize;
    };
    // Only a top step that has a second collider changes. With a single collider the last one is
    // also the first, and it must keep its size.
    const Case cases[] = {{2, true, {1, 50, 1}}, {2, false, {4, 1, 4}}, {1, true, {4, 1, 4}}};
    for (const Case& c : cases) {
        RunScene local;
        engine::Object& o = local.World().Instantiate(*local.Template("Stairs/step", StepTree(c.colliders)));
        // The flag has to be set before the first frame, which is when the step applies the
        // stretch.
        o.GetComponent<game::EndStair>()->isMax = c.top;
        local.Step();
        EXPECT_EQ(o.GetComponents<engine::BoxCollider>().back()->BoxSize(), c.lastSize)
            << c.colliders << c.top;
        EXPECT_EQ(o.GetComponents<engine::BoxCollider>().front()->BoxSize(), glm::vec3(4, 1, 4));
    }
}

}  // namespace
