#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/bot/Autoplayer.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace {

/// A world with buttons that run named tap handlers; frames of 0.1 s.
class AutoplayerTaps : public testing::Test {
protected:
    engine::Button& AddButton(const std::string& handler) {
        engine::Object& o = world.CreateObject(handler + "Button");
        auto& button = o.AddComponent<engine::Button>();
        button.onClickHandlers.push_back({o, handler});
        return button;
    }
    /// Runs frames until the autoplayer asks for something, at most `seconds` long.
    std::optional<app::ScenarioStep> Wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (auto step = player.NextStep()) return step;
            world.Frame(0.1);
        }
        return std::nullopt;
    }

    engine::World world;
    app::Autoplayer player{world};
};

TEST_F(AutoplayerTaps, TapsAScreenButtonByItsHandlerAMomentAfterItShowsAndOnlyOnce) {
    world.Frame(0.1);
    AddButton("DisableHighlight");
    auto step = Wait(2);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->action, app::ScenarioStep::Action::Tap);
    EXPECT_EQ(step->text, "@DisableHighlight");
    EXPECT_EQ(step->source, nlohmann::json({{"tap", "@DisableHighlight"}}));
    EXPECT_GE(world.GetTime().unscaledTime, 0.5);
    // The button is still up in the next frames: the screen it opened is left to settle.
    EXPECT_FALSE(Wait(0.5));
}

TEST_F(AutoplayerTaps, TheConsentGoesFirstAndDisabledOrUnusableButtonsAreLeftAlone) {
    AddButton("DisableHighlight");
    AddButton("OnAcceptTapped");
    engine::Button& off = AddButton("OnClaimTapped");
    off.SetInteractable(false);
    AddButton("OnNextLevelTapped");  // no level has been won
    AddButton("OnReplay");           // nor lost
    auto first = Wait(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "@OnAcceptTapped");
    auto second = Wait(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, "@DisableHighlight");
    EXPECT_FALSE(Wait(0.5));
}

TEST_F(AutoplayerTaps, NothingToDoWithoutALevelOrScreensAndNothingToLetGo) {
    EXPECT_FALSE(Wait(3));
    EXPECT_FALSE(player.Holding());
    EXPECT_FALSE(player.LetGo());
}

}  // namespace
