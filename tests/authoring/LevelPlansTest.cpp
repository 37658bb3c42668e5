/*
 * Reads the packaged plan of each map in the level order and checks the set as a whole: how the
 * sequences of sections differ, how many kinds they use and how the colours change. Both tests get
 * their plans from one helper that keeps the order, so neighbours in the list are neighbours in
 * play as long as no plan fails to read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "authoring/LevelPlan.h"
#include "game/data/LevelOrder.h"

namespace {

namespace fs = std::filesystem;

/// The packaged plan of every position of the level order, in order.
std::vector<authoring::LevelPlan> PlansOfTheOrder() {
    fs::path plans = fs::path(std::getenv("STACKRISE_ASSETS")) / "LevelPlans";
    std::vector<authoring::LevelPlan> out;
    for (const std::string& map : game::LevelOrder::MapNames()) {
        authoring::PlanRead read = authoring::ReadLevelPlan(plans / (map + ".json"), map);
        EXPECT_TRUE(read.plan) << read.error;
        // A plan that cannot be read is recorded as a failure and left out, which makes the list
        // shorter than the order.
        if (read.plan) out.push_back(*read.plan);
    }
    return out;
}

/// The kinds that are something to play, not just room, pick-ups or the end.
bool Plays(const std::string& kind) {
    return kind != "gap" && kind != "stairs" && kind != "coins" && kind != "finish";
}

TEST(LevelPlans, EveryMapOfTheOrderHasAPlanOfItsOwnMixOfSectionKinds) {
    std::vector<authoring::LevelPlan> plans = PlansOfTheOrder();
    // Stops here when a plan was left out, so the variety checks below run on the full order only.
    ASSERT_EQ(plans.size(), game::LevelOrder::MapNames().size());
    std::map<std::vector<std::string>, std::string> sequences;
    std::set<std::string> used;
    for (const authoring::LevelPlan& plan : plans) {
        SCOPED_TRACE(plan.map);
        std::vector<std::string> sequence;
        std::set<std::string> kinds;
        for (const authoring::PlanSection& section : plan.sections) {
            sequence.push_back(section.kind);
            if (Plays(section.kind)) kinds.insert(section.kind);
        }
        // emplace keeps an entry that is already there, so on a repeated sequence fresh is false
        // and other points to the earlier map with that sequence.
        auto [other, fresh] = sequences.emplace(sequence, plan.map);
        EXPECT_TRUE(fresh) << "the same sequence of sections as map " << other->second;
        EXPECT_GE(kinds.size(), 4u);
        used.insert(kinds.begin(), kinds.end());
    }
    EXPECT_GE(used.size(), 10u);
}

TEST(LevelPlans, TheColourSetsChangeFromOnePositionToTheNext) {
    std::vector<authoring::LevelPlan> plans = PlansOfTheOrder();
    auto first = [](const authoring::LevelPlan& plan) {
        // Plans without colours get the value -1, so two of them in a row compare as equal and
        // fail.
        return plan.colours.empty() ? glm::dvec4(-1) : plan.colours.front().wall;
    };
    std::set<std::vector<double>> walls;
    for (std::size_t i = 1; i < plans.size(); ++i) {
        SCOPED_TRACE(plans[i].map);
        EXPECT_NE(first(plans[i]), first(plans[i - 1]));
        glm::dvec4 wall = first(plans[i]);
        // Stored as a list of numbers because a set needs an ordering, which the vector type
        // lacks. Alpha is left out, so colours that differ only in it count once.
        walls.insert({wall.r, wall.g, wall.b});
    }
    EXPECT_GE(walls.size(), 6u) << "colour sets along the order";
}

}  // namespace
