/*
 * Drives the two upgrade panels and the stored durations and grades behind them. GradePanel and
 * PlainPanel each build a small UI tree on a HudFixture and hand its objects to the component
 * under test, so a test steps the fixture, calls the component and reads the captions, flags and
 * stored values back. Video answers go in through the PerchInterface singleton after AdsUpgrade
 * has asked for one. The stored values are read through static GameData and NewUpgradeManager
 * calls, so each test or case opens its own fixture or store first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/PerchInterface.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/progress/NewUpgradeManager.h"
#include "game/progress/UpgradeManager.h"
#include "game/screens/HudFixture.h"
#include "game/screens/UpgradeStep.h"

using game::GameData;
using game::NewUpgradeManager;
using game::PowerUpKind;
using game::UpgradeManager;
using screens_test::HudFixture;
using Names = std::vector<std::string>;

namespace {

/// The debug lines written while it lives.
struct LogLines {
    Names lines;
    // The sink holds this object's address, so an instance must stay where it was built until its
    // destructor removes the sink. The vector is declared first because members are built in that
    // order and the sink appends to it.
    engine::Log::SinkId id =
        engine::Log::AddSink([this](const engine::LogLine& line) { lines.push_back(line.text); });
    ~LogLines() { engine::Log::RemoveSink(id); }
};

// Plays the channel's part by reporting a video result code. The tests use "1" for a watched video
// and "0" for a refused one.
void Answer(const char* code) {
    channel::PerchInterface::Instance().OnRewardVideo(code);
}

/// A grade panel on the fixture's HUD: a flash and one caption per power-up.
struct GradePanel {
    HudFixture& f;
    engine::Object& root;
    engine::Object& flash;
    NewUpgradeManager& panel;

    // The initialisers run in member order, so root and flash exist by the time the setup callback
    // stores pointers to them.
    explicit GradePanel(HudFixture& fixture)
        : f(fixture),
          root(f.AddRect("Grades", f.hud->GetTransform())),
          flash(f.AddHidden("Flash", root.GetTransform())),
          panel(root.AddComponent<NewUpgradeManager>([&](NewUpgradeManager& m) {
              m.gradePanel = &root;
              m.effects = &flash;
              // Captions are slotted by the numeric value of the kind, the same index Caption
              // uses, so the order of the powerUps table does not matter.
              for (const game::PowerUp& power : game::powerUps)
                  m.gradeTips[std::size_t(power.kind)] = &f.AddText(power.tag, root.GetTransform());
          })) {}

    std::string Caption(PowerUpKind kind) { return panel.gradeTips[std::size_t(kind)]->text; }
};

/// The plain upgrade panel: a coin button, the arrow, the video offer and three video buttons.
struct PlainPanel {
    HudFixture& f;
    engine::Object& root;
    engine::Button& coinButton;
    engine::Object& arrow;
    engine::Object& offer;
    std::vector<engine::Object*> videoButtons;
    UpgradeManager* panel = nullptr;

    explicit PlainPanel(HudFixture& fixture)
        : f(fixture),
          root(f.AddRect("Upgrade", f.hud->GetTransform())),
          coinButton(f.AddRect("Buy", root.GetTransform()).AddComponent<engine::Button>()),
          arrow(f.AddHidden("Arrow", root.GetTransform())),
          offer(f.AddHidden("Offer", root.GetTransform())) {
        // The buttons must be in the vector before the component is added, since the setup
        // callback copies them from there into adButtons.
        for (const char* name : {"AdMagnet", "AdX2", "AdThrough"})
            videoButtons.push_back(&f.AddHidden(name, root.GetTransform()));
        panel = &root.AddComponent<UpgradeManager>([&](UpgradeManager& m) {
            m.buttons = &coinButton;
            m.greenArrow = &arrow;
            m.adsButton = &offer;
            for (engine::Object* o : videoButtons) m.adButtons.push_back(o);
            m.upgradePanel = &root;
        });
    }

    // Each ActiveSelf flag adds 0 or 1, so the sum is the number of buttons switched on.
    int VideoButtonsShown() const {
        int shown = 0;
        for (engine::Object* o : videoButtons) shown += o->ActiveSelf();
        return shown;
    }
};

// The stored durations stay on the one-decimal grid however many steps they take.
TEST(UpgradeStep, TenGrantedStepsGiveExactly7And3Seconds) {
    struct Case {
        PowerUpKind kind;
        int steps;
        float expected;
    };
    // The first amount passed below applies to magnet and x2, the second to through. From 5.0,
    // three magnet steps give 5.0 + 3 * 0.2 = 5.6; from 2.0, 25 through steps give 2.0 + 25 * 0.1
    // = 4.5.
    const Case cases[] = {{PowerUpKind::magnet, 10, 7.0f},  {PowerUpKind::x2, 10, 7.0f},
                          {PowerUpKind::through, 10, 3.0f}, {PowerUpKind::magnet, 3, 5.6f},
                          {PowerUpKind::through, 1, 2.1f},  {PowerUpKind::through, 25, 4.5f}};
    for (const Case& c : cases) {
        // A store per case starts again from the defaults; otherwise the later magnet case would
        // continue from the 7.0 reached in the first.
        testing_support::TempStore store;
        for (int i = 0; i < c.steps; ++i) game::TakeUpgradeStep(c.kind, 0.2f, 0.1f);
        // The comparison is exact on purpose. Plain repeated float addition of 0.1f or 0.2f can
        // drift by a few bits, and a tolerance would hide that.
        EXPECT_EQ(GameData::powerUpDuration(c.kind), c.expected) << game::PowerUpOf(c.kind).tag;
        // A step must touch only its own kind, so the other power-ups still have their defaults.
        for (const game::PowerUp& other : game::powerUps) {
            if (other.kind == c.kind) continue;
            EXPECT_EQ(GameData::powerUpDuration(other.kind), other.defaultDuration) << other.tag;
        }
    }
}

// The grades live under their own keys, and the captions count from LV.1.
TEST(NewUpgradeManager, CaptionsShowTheStoredGradePlusOneAndATapStoresTheNextOne) {
    HudFixture f("5", 1000);
    // Written before the panel exists, so the first caption has to come from the store: grade 4
    // shows as LV.5, and the tap then stores 5 and shows LV.6.
    f.store.Store().SetInt("x2Grade", 4);
    GradePanel grades(f);
    f.Step();
    EXPECT_EQ(grades.Caption(PowerUpKind::magnet), "LV.1");
    EXPECT_EQ(grades.Caption(PowerUpKind::x2), "LV.5");
    grades.panel.Upgrade(PowerUpKind::x2);
    EXPECT_EQ(grades.Caption(PowerUpKind::x2), "LV.6");
    EXPECT_EQ(f.store.Store().GetInt("x2Grade"), 5);
    EXPECT_EQ(NewUpgradeManager::x2Grade(), 5);
    EXPECT_EQ(NewUpgradeManager::magnetGrade(), 0);
    EXPECT_EQ(NewUpgradeManager::throughGrade(), 0);
}

// The tap flash stays 0.46 s of game time.
TEST(NewUpgradeManager, ATapFlashesTheEffectFor046Seconds) {
    HudFixture f("5", 1000);
    GradePanel grades(f);
    f.Step();
    grades.panel.Upgrade(PowerUpKind::magnet);
    EXPECT_TRUE(grades.flash.ActiveSelf());
    // 0.44 s is just short of the 0.46 s flash and the next 0.04 s brings the total to 0.48 s,
    // just past it.
    f.RunFor(0.44);
    EXPECT_TRUE(grades.flash.ActiveSelf());
    f.RunFor(0.04);
    EXPECT_FALSE(grades.flash.ActiveSelf());
}

// Each video button's answer: the magnet's handler writes its lines; only "1" pays the step, shows
// the new durations and closes the offer.
TEST(UpgradeManager, OnlyAWatchedVideoPaysAStepRefreshesTheDurationsAndClosesTheOffer) {
    struct Case {
        PowerUpKind kind;
        float duration;
        const char* text;
        Names refusedLines;
        Names grantedLines;
    };
    const Case cases[] = {
        {PowerUpKind::magnet, 5.2f, "5.2s", {"调用广告升级"}, {"调用广告升级", "关闭广告按钮"}},
        {PowerUpKind::x2, 5.2f, "5.2s", {}, {}},
        {PowerUpKind::through, 2.1f, "2.1s", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::PowerUpOf(c.kind).tag);
        // The balance is zero, so a step that goes through was paid by the video and not by coins.
        HudFixture f("5", 0);
        PlainPanel plain(f);
        f.Step();
        plain.offer.SetActive(true);
        // The request is made once and answered twice. A refusal leaves it open, which is why the
        // later "1" still pays without a second call.
        plain.panel->AdsUpgrade(c.kind);
        {
            // The block ends this capture before the next one starts, so the refused and the
            // granted lines are compared separately.
            LogLines log;
            Answer("0");
            EXPECT_EQ(log.lines, c.refusedLines);
        }
        EXPECT_EQ(GameData::powerUpDuration(c.kind), game::PowerUpOf(c.kind).defaultDuration);
        EXPECT_TRUE(plain.offer.ActiveSelf());
        LogLines log;
        Answer("1");
        EXPECT_EQ(log.lines, c.grantedLines);
        EXPECT_EQ(GameData::powerUpDuration(c.kind), c.duration);
        EXPECT_EQ(f.ui->CellsOf(c.kind).durationText->text, c.text);
        EXPECT_FALSE(plain.offer.ActiveSelf());
    }
}

// The arrow follows the coin button as it was before the frame's update; the button follows the
// balance; short of coins one video button is drawn and kept.
TEST(UpgradeManager, TheArrowLagsTheCoinButtonByAFrameAndOneVideoButtonIsDrawnOnce) {
    // 300 coins is the smallest balance that keeps the button usable here; 299 below disables it.
    HudFixture f("5", 300);
    PlainPanel plain(f);
    f.Step();
    EXPECT_TRUE(plain.coinButton.Interactable());
    EXPECT_TRUE(plain.arrow.ActiveSelf());
    EXPECT_EQ(plain.VideoButtonsShown(), 0);
    GameData::coin(299);
    // In this one frame the button turns off, while the arrow still shows the state the button had
    // when the frame began.
    f.Step();
    EXPECT_FALSE(plain.coinButton.Interactable());
    EXPECT_TRUE(plain.arrow.ActiveSelf()) << "the button was interactable before this frame";
    EXPECT_EQ(plain.VideoButtonsShown(), 1);
    // Thirty more frames without enough coins must not draw a second video button, so the count
    // stays at one.
    f.Step(30);
    EXPECT_FALSE(plain.arrow.ActiveSelf());
    EXPECT_EQ(plain.VideoButtonsShown(), 1);
}

// A click of the coin button shows the video offer exactly when no video button is up.
TEST(UpgradeManager, TheCoinButtonsClickShowsTheOfferWhenNoVideoButtonIsUp) {
    HudFixture f("5", 300);
    PlainPanel plain(f);
    f.Step();
    {
        LogLines log;
        EXPECT_TRUE(plain.coinButton.Click());
        EXPECT_EQ(log.lines, (Names{"展示广告按钮", "True"}));
        EXPECT_TRUE(plain.offer.ActiveSelf());
    }
    // One video button is enough to suppress the offer. The same click that opened the offer
    // before now closes it, and the logged flag turns to False.
    plain.videoButtons[1]->SetActive(true);
    LogLines log;
    EXPECT_TRUE(plain.coinButton.Click());
    EXPECT_EQ(log.lines, (Names{"展示广告按钮", "False"}));
    EXPECT_FALSE(plain.offer.ActiveSelf());
}

}  // namespace
