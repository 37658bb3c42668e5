/*
 * Checks the packaged runner skins: their shape and colour, the pose that each animator state
 * gives, and the motions they share. Skin loads an object template and places it in the world, and
 * FigureOf finds the modelled figure on it. Posed turns a figure, a clip and a time into positions
 * by name, so the tests can compare the heights of hands, knees and hips. The pose test goes the
 * whole way from animator parameters through a frame to the current state, its clip and the pose
 * at the state's time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/Const.h"
#include "game/run/RunTypes.h"

using engine::CharacterFigure;

namespace {

// glm keeps matrices by column, so column 3 holds the translation; rotation and scale are dropped.
glm::vec3 Where(const glm::mat4& m) {
    return glm::vec3(m[3]);
}

/// Where a figure's joints and parts are in one pose, by name, in figure space.
struct Posed {
    std::map<std::string, glm::vec3> joint, part;

    Posed(const CharacterFigure& figure, std::string_view clip, double seconds) {
        // The transforms come in the order of figure.joints, so index i names joint i. The
        // readings below go through at(), which throws on a missing name, so a renamed joint or
        // part fails the test instead of reading as zero.
        std::vector<glm::mat4> joints = figure.JointTransforms(clip, seconds);
        for (std::size_t i = 0; i < joints.size(); ++i) joint[figure.joints[i].name] = Where(joints[i]);
        for (const CharacterFigure::Placed& placed : figure.Pose(clip, seconds))
            part[placed.part->name] = Where(placed.transform);
    }
    float HighHand() const { return std::max(part.at("leftHand").y, part.at("rightHand").y); }
    float LowHand() const { return std::min(part.at("leftHand").y, part.at("rightHand").y); }
    float HighKnee() const { return std::max(joint.at("leftKnee").y, joint.at("rightKnee").y); }
    /// How far the left knee is ahead of the right one.
    float KneesApart() const { return joint.at("leftKnee").z - joint.at("rightKnee").z; }
};

/// The packaged skins, placed in a world of the game's types.
class SkinFigures : public testing::Test {
protected:
    SkinFigures() { game::RegisterRunTypes(world.Assets().Reflection()); }
    engine::Object& Skin(int id) {
        auto skin =
            world.Assets().Load<const engine::ObjectTemplate>("Characters/skin_" + std::to_string(id));
        EXPECT_TRUE(skin);
        return world.Instantiate(*skin);
    }
    // Null when there is no renderer on the object or below it, or when it draws something other
    // than a model. The pointer is borrowed from the renderer, so it must not be used once the
    // placed skin is gone.
    static const CharacterFigure* FigureOf(engine::Object& model) {
        auto* renderer = model.GetComponentInChildren<engine::MeshRenderer>();
        return renderer && renderer->mesh == engine::MeshRenderer::MeshKind::Model ? renderer->model.get()
                                                                                   : nullptr;
    }

    // Declared before the world, so it is there first and outlives it, and messages from loading
    // are kept.
    engine::MemoryLogSink log;
    engine::World world;  // the project's assets
};

TEST_F(SkinFigures, EachSkinIsAModelledFigureOfItsOwnShapeAndColour) {
    struct Look {
        glm::vec3 extent;
        glm::vec4 mainColor;
    };
    std::vector<Look> looks;
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        const CharacterFigure* figure = FigureOf(Skin(id));
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->name, "skin_" + std::to_string(id)) << "not the plain stand-in";
        EXPECT_GE(figure->parts.size(), 15u) << "a figure of many parts, not a few boxes";
        glm::vec3 low(1e9f), high(-1e9f);
        std::map<std::tuple<float, float, float>, float> volumeByColor;
        for (const CharacterFigure::Placed& placed : figure->Pose("idle", 0)) {
            // A part counts as an upright box of its size around its position. Its turn is left
            // out, so the extent serves to compare skins and is not an exact outline.
            glm::vec3 at = Where(placed.transform), half = placed.part->size * 0.5f;
            low = glm::min(low, at - half);
            high = glm::max(high, at + half);
            glm::vec4 c = placed.part->color;
            // Parts of exactly the same red, green and blue add up, and the colour with the
            // largest total volume is taken as the main one.
            volumeByColor[{c.r, c.g, c.b}] += placed.part->size.x * placed.part->size.y * placed.part->size.z;
        }
        EXPECT_NEAR(low.y, 0, 0.02f) << "standing on its origin";
        auto main = std::max_element(volumeByColor.begin(), volumeByColor.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
        auto [r, g, b] = main->first;
        // Alpha was left out of the key; a fixed 1 keeps it out of the colour distance below.
        looks.push_back({high - low, {r, g, b, 1}});
    }
    // The message is evaluated on failure only, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            SCOPED_TRACE(std::to_string(i + 1) + " and " + std::to_string(j + 1));
            // One axis is enough: extents of (0.6, 1.8, 0.4) and (0.6, 1.7, 0.4) differ by 0.1 in
            // height and pass.
            glm::vec3 shape = glm::abs(looks[i].extent - looks[j].extent);
            EXPECT_GT(std::max({shape.x, shape.y, shape.z}), 0.08f) << "outlines of their own";
            EXPECT_GT(glm::length(looks[i].mainColor - looks[j].mainColor), 0.4f) << "colours of their own";
        }
}

// The animator's parameters pick the clip; each clip's pose reads at a glance on every skin.
TEST_F(SkinFigures, ThePoseFollowsTheRunnersAnimatorParameters) {
    using game::Const;
    struct Case {
        const char* what;
        bool isStart, isClimb, isFallDown, isWin;
        const char* clip;
    };
    // The cases run in this order on one animator, each from the state that the case before left.
    // The last one has both isFallDown and isWin set, and the win must take precedence.
    const Case cases[] = {{"not started", false, false, false, false, "idle"},
                          {"running", true, false, false, false, "run"},
                          {"holding", true, true, false, false, "climb"},
                          {"falling", true, false, true, false, "fall"},
                          {"arrived", true, false, true, true, "win"}};
    for (int id : {1, 2, 3}) {
        engine::Object& model = Skin(id);
        const CharacterFigure& figure = *FigureOf(model);
        auto* animator = model.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        const Posed rest(figure, "", 0);
        // The limits are measured from this skin's own resting heights, because the skins differ
        // in shape.
        const float shoulders = rest.joint.at("leftShoulder").y, head = rest.part.at("head").y;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("skin_") + std::to_string(id) + ", " + c.what);
            animator->SetBool(Const::animationParamNameIsStart, c.isStart);
            animator->SetBool(Const::animationParamNameIsClimb, c.isClimb);
            animator->SetBool(Const::animationParamNameIsFall, c.isFallDown);
            animator->SetBool(Const::animationParamNameIsWin, c.isWin);
            // The animator picks its state during a frame, so the clip is read after one.
            world.Frame(1.0 / 60);
            ASSERT_NE(animator->CurrentState(), nullptr);
            const std::string clip = animator->CurrentState()->clip;
            EXPECT_EQ(clip, c.clip);
            ASSERT_NE(figure.motions->Find(clip), nullptr);
            const Posed now(figure, clip, animator->StateTime());
            if (clip == "idle") {
                EXPECT_LT(now.HighHand(), shoulders - 0.2f) << "arms at the sides";
            } else if (clip == "run") {
                // A quarter of a second on, the other leg is in front.
                for (int frame = 0; frame < 15; ++frame) world.Frame(1.0 / 60);
                const Posed later(figure, clip, animator->StateTime());
                // The knees must be clearly apart at first; then a negative product means that the
                // sign has changed. With 0.2 now and -0.15 later it is -0.03.
                EXPECT_GT(std::abs(now.KneesApart()), 0.1f);
                EXPECT_LT(now.KneesApart() * later.KneesApart(), 0) << "the legs take turns";
                EXPECT_LT(later.HighHand(), shoulders) << "arms swing low";
            } else if (clip == "climb") {
                EXPECT_GT(now.HighHand(), head) << "a hand reaches up";
                EXPECT_GT(now.HighKnee(), rest.HighKnee() + 0.1f) << "a knee steps up";
            } else if (clip == "fall") {
                EXPECT_GT(now.LowHand(), shoulders - 0.15f) << "both arms thrown out";
                EXPECT_LT(now.HighHand(), head + 0.1f) << "out to the sides, not up as in the cheer";
            } else {
                // 24 frames are 0.4 s into the jump; the arms are judged by the earlier pose, the
                // hips by this one.
                for (int frame = 0; frame < 24; ++frame) world.Frame(1.0 / 60);
                const Posed jump(figure, clip, animator->StateTime());
                EXPECT_GT(now.LowHand(), head) << "both arms up";
                EXPECT_GT(jump.joint.at("hips").y, rest.joint.at("hips").y + 0.2f) << "jumping for joy";
            }
        }
    }
}

TEST_F(SkinFigures, TheMotionsHaveEveryClipTheControllersNameAndTurnOnlyJointsTheFiguresHave) {
    // Names from all three skins together: a joint that a motion turns has to be in at least one
    // of them.
    std::set<std::string> joints;
    std::shared_ptr<const engine::CharacterMotions> motions;
    for (int id : {1, 2, 3}) {
        const CharacterFigure* figure = FigureOf(Skin(id));
        ASSERT_NE(figure, nullptr);
        for (const CharacterFigure::Joint& joint : figure->joints) joints.insert(joint.name);
        ASSERT_TRUE(figure->motions);
        // The first skin has nothing to compare with; the later ones must hold the very same
        // object, not an equal copy.
        EXPECT_TRUE(!motions || motions == figure->motions) << "the skins share one set of motions";
        motions = figure->motions;
    }
    for (const char* path : {"Characters/Runner", "Animators/Showcase"}) {
        auto controller = world.Assets().Load<const engine::AnimatorController>(path);
        ASSERT_TRUE(controller) << path;
        for (const auto& state : controller->states)
            EXPECT_NE(motions->Find(state.clip), nullptr) << path << ": " << state.clip;
    }
    for (const auto& clip : motions->clips)
        for (const auto& key : clip.keys)
            for (const auto& pose : key.joints)
                EXPECT_TRUE(joints.count(pose.joint)) << clip.name << ": " << pose.joint;
}

}  // namespace
