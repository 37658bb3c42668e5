/*
 * Drives ManagerUI through its public handlers on a HudFixture and checks what the player sees
 * against what is saved. A typical test sets saved data, steps once to start the screens, calls a
 * handler or clicks a button, then steps through the timed part. Coins live in three places that
 * the tests keep apart: the stored balance, the on-screen `currentCoin` and the level's own
 * `levelCoin`. Rewarded videos are answered by calling the OnRewardVideo slot by hand, as the
 * platform side would.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "channel/PerchInterface.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/screens/UpgradeStep.h"

using game::GameData;
using game::PowerUpKind;
using screens_test::HudFixture;
using Names = std::vector<std::string>;

namespace {

/// The coin counter's text after each frame, until it rests for a few frames.
std::vector<std::string> CounterFrames(HudFixture& f, int frames) {
    // Consecutive equal texts are merged, so the result has one entry for each change. The loop
    // runs exactly `frames` steps, so the caller has to allow more frames than the count takes.
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
        f.Step();
        if (shown.empty() || shown.back() != f.coinText->text) shown.push_back(f.coinText->text);
    }
    return shown;
}

/// Level position 5, shown level 9, the lose screen up and the channel's record cleared.
void OpenLoseScreenAtLevel5Shown9(HudFixture& f) {
    // The two numbers differ so that a handler that mixes them up, or moves just one, is noticed.
    // They are saved before the first step, and the calls recorded so far are dropped to leave
    // only those of the handler under test.
    GameData::level(5);
    GameData::levelText(9);
    f.Step();
    f.ui->OnLose();
    f.channel.calls.clear();
}

TEST(ManagerUI, StartShowsTheSavedStateOnTheHud) {
    HudFixture f("12", 450);
    // Saved values have to be in place before the first step, because the labels are filled when
    // ManagerUI starts. The x2 and through durations are left unset and show their defaults.
    GameData::magnetDuration(5.2f);
    GameData::usedBackgroundId(2);
    GameData::soundOn(false);
    f.Step();
    EXPECT_EQ(game::ManagerUI::instance, f.ui);
    EXPECT_EQ(f.ui->levelManager, f.levelManager);
    EXPECT_EQ(f.ui->currentCoin, 450);
    EXPECT_EQ(f.coinText->text, "450");
    EXPECT_EQ(f.ui->CellsOf(PowerUpKind::magnet).durationText->text, "5.2s");
    EXPECT_EQ(f.ui->CellsOf(PowerUpKind::x2).durationText->text, "5.0s");
    EXPECT_EQ(f.ui->CellsOf(PowerUpKind::through).durationText->text, "2.0s");
    // The caption's number comes from the level manager's currentLevelName, which the fixture set
    // to "12"; this test saves no level text.
    EXPECT_EQ(f.levelCaption->text, "关卡 12");
    EXPECT_EQ(f.render->skybox, f.skies[1]);
    EXPECT_EQ(f.soundButton->GetSprite(), f.soundOffSprite);
}

TEST(ManagerUI, ACreditIsStoredAtOnceAndTheCounterCountsUpInTwentySteps) {
    HudFixture f("3", 100);
    f.Step();
    f.ui->IncreaseCoin(200, true);
    EXPECT_EQ(GameData::coin(), 300);
    EXPECT_EQ(f.ui->currentCoin, 300);
    // A twentieth of 200 is 10, so the counter goes 110, 120 and so on up to 300, while the stored
    // balance has already jumped to 300.
    EXPECT_EQ(f.coinText->text, "110") << "the first step shows at once";
    std::vector<std::string> shown = CounterFrames(f, 90);
    // The text set inside IncreaseCoin still stands after the first frame, so it is counted too:
    // 110 to 300 in tens makes 20 texts.
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), "110");
    EXPECT_EQ(shown.back(), "300");
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
}

TEST(ManagerUI, TheCountUpStepsInSinglePrecisionAndAlwaysEndsOnTheTarget) {
    struct Case {
        int balance;
        int change;
        Names shown;
    };
    const Case cases[] = {
        // A twentieth of 57 is not exact in single precision: a 21st step overshoots before the target.
        {0, 57, {"2",  "5",  "8",  "11", "14", "17", "19", "22", "25", "28", "31",
                 "34", "37", "39", "42", "45", "48", "51", "54", "56", "59", "57"}},
        {77, -57, {"74", "71", "68", "65", "62", "59", "57", "54", "51", "48", "45",
                   "42", "39", "37", "34", "31", "28", "25", "22", "20", "17", "20"}},
        // Above 2^24 a step of 0.15 does not move the value: the roll ends on the target at once.
        {20000000, 3, {"20000003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance + c.change);
        HudFixture f("3", c.balance);
        f.Step();
        f.ui->IncreaseCoin(c.change, true);
        // The first step is shown inside IncreaseCoin, so the text is taken before any frame runs.
        // The loop below then skips a repeat of the last entry, which keeps that first text from
        // appearing twice.
        Names shown{f.coinText->text};
        for (const std::string& text : CounterFrames(f, 90))
            if (text != shown.back()) shown.push_back(text);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(ManagerUI, ACreditWithoutTheCountUpShowsTheBalanceAtOnce) {
    HudFixture f("3", 100);
    f.Step();
    f.ui->IncreaseCoin(5, false);
    EXPECT_EQ(f.coinText->text, "105");
    f.ui->IncreaseCoin(0, false);
    EXPECT_EQ(GameData::coin(), 105);
}

TEST(ManagerUI, SpendingNeedsTheWholePriceAndRollsTheCounterDown) {
    struct Case {
        int balance;
        int price;
        bool bought;
        int left;
    };
    // The price may equal the balance: 300 buys at 300, 299 does not and keeps its coins. A price
    // of 0 counts as bought even with nothing stored.
    const Case cases[] = {
        {299, 300, false, 299}, {300, 300, true, 0}, {1000, 300, true, 700}, {0, 0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        HudFixture f("3", c.balance);
        f.Step();
        EXPECT_EQ(f.ui->IsEnoughCoinToBuy(c.price, true), c.bought);
        EXPECT_EQ(GameData::coin(), c.left);
        // Lets the counter finish rolling. A refused purchase must still show the old balance
        // after the same time.
        f.RunFor(1.2);
        EXPECT_EQ(f.coinText->text, std::to_string(c.left));
    }
    HudFixture rolling("3", 300);
    rolling.Step();
    rolling.ui->IsEnoughCoinToBuy(300, true);
    std::vector<std::string> shown = CounterFrames(rolling, 90);
    // 300 / 20 = 15, so the first text is 285 and the twentieth is 0.
    EXPECT_EQ(shown.front(), "285");
    EXPECT_EQ(shown.back(), "0");
    EXPECT_EQ(shown.size(), 20u);
}

TEST(ManagerUI, NothingIsSpentFromAnEmptyBalanceAndNegativeCountsShowAsZero) {
    HudFixture f("3", 0);
    f.Step();
    // A negative amount against a balance of 0 is dropped; the stored value must not become -50.
    f.ui->IncreaseCoin(-50, true);
    EXPECT_EQ(GameData::coin(), 0);
    f.ui->UpdateCoinText(-7);
    EXPECT_EQ(f.coinText->text, "0");
}

TEST(ManagerUI, APickedUpCoinFliesForASecondAndCountsOnScreenOnly) {
    HudFixture f("3", 40);
    f.Step();
    std::size_t before = f.hud->GetTransform().ChildCount();
    f.ui->IncreaseCoin();
    ASSERT_EQ(std::size_t(f.hud->GetTransform().ChildCount()), before + 1);
    // The flying copy is added as the HUD's last child, so its index equals the earlier child
    // count.
    engine::Transform& coin = *f.hud->GetTransform().GetChild(int(before));
    EXPECT_EQ(static_cast<engine::RectTransform&>(coin).LocalToCanvas({0, 0}), glm::vec2(100, 100))
        << "at the spawner";
    f.RunFor(0.5);
    EXPECT_EQ(f.ui->currentCoin, 40);
    // Together with the first half this makes one second plus one frame, so that the arrival is
    // not missed when it falls on a frame boundary.
    f.RunFor(0.5 + 1.0 / 60);
    EXPECT_EQ(f.ui->currentCoin, 41);
    EXPECT_EQ(f.ui->levelCoin, 1);
    EXPECT_EQ(f.coinText->text, "41");
    EXPECT_EQ(GameData::coin(), 40) << "the balance changes when the level ends";
    // The copy's removal is checked one frame after the coin is counted, not in the same frame.
    f.Step();
    EXPECT_EQ(std::size_t(f.hud->GetTransform().ChildCount()), before) << "the flying copy is gone";
}

TEST(ManagerUI, TheDoublerCountsWhenTheCoinArrivesNotWhenItIsPickedUp) {
    struct Case {
        bool atPickUp;
        bool atArrival;
        int gain;
    };
    // The second case decides it: doubled at pick-up but not at arrival gives 1. The third has the
    // doubler only at arrival and gives 2.
    for (const Case& c : {Case{true, true, 2}, Case{true, false, 1}, Case{false, true, 2}}) {
        HudFixture f("3", 0);
        f.Step();
        if (c.atPickUp) f.ui->EnableX2Coin();
        f.ui->IncreaseCoin();
        f.RunFor(0.5);
        if (c.atArrival)
            f.ui->EnableX2Coin();
        else
            f.ui->DisableX2Coin();
        // 0.5 + 0.6 s passes the one-second flight, and the doubler was switched in between, while
        // the coin was still in the air.
        f.RunFor(0.6);
        EXPECT_EQ(f.ui->levelCoin, c.gain);
        EXPECT_EQ(f.ui->currentCoin, c.gain);
    }
}

TEST(ManagerUI, FloatingTextsAppearAtTheSpawnerAndTheRedOneIsRed) {
    HudFixture f;
    f.Step();
    f.ui->ShowFloatingText(1);
    f.ui->ShowRedFloatingText(4);
    auto labels = f.hud->GetComponentsInChildren<engine::Text>();
    ASSERT_GE(labels.size(), 2u);
    // The two new labels come last in the search, in the order they were spawned, so the plus text
    // is second from the end.
    engine::Text& plus = *labels[labels.size() - 2];
    engine::Text& minus = *labels.back();
    EXPECT_EQ(plus.text, "+ 1");
    EXPECT_EQ(minus.text, "- 4");
    EXPECT_EQ(glm::vec3(minus.Color()), glm::vec3(1, 0, 0));
    EXPECT_EQ(glm::vec3(plus.Color()), glm::vec3(1, 1, 1));
    EXPECT_EQ(static_cast<engine::RectTransform&>(plus.GetTransform()).LocalToCanvas({0, 0}),
              glm::vec2(100, 100));
    f.RunFor(0.5);
    // The two floating labels are destroyed by now, so `plus`, `minus` and the last two pointers
    // in `labels` must not be read; only the old count is used.
    EXPECT_EQ(f.hud->GetComponentsInChildren<engine::Text>().size(), labels.size() - 2)
        << "they remove themselves";
}

TEST(ManagerUI, TheWinScreenPlaysTheWinSoundAndTimesTheAds) {
    HudFixture f;
    f.Step();
    f.channel.calls.clear();
    // Throws away sounds from the start-up step, so that the later check sees the win sound alone.
    f.SoundsPlayed();
    f.ui->levelCoin = 57;
    f.ui->OnWin();
    EXPECT_TRUE(f.popupWin->ActiveSelf());
    EXPECT_EQ(f.ui->txtLevelCoin->text, "+57");
    EXPECT_EQ(f.SoundsPlayed(), Names{HudFixture::Clip(game::SoundEffect::levelWon)});
    EXPECT_FALSE(f.levelTextBox->ActiveSelf());
    double shown = f.world.GetTime().time;
    // The last call is due 0.8 + 2.0 = 2.8 s after the screen opens, so three seconds cover the
    // whole sequence.
    f.RunFor(3);
    ASSERT_EQ(f.channel.calls.size(), 3u);
    EXPECT_EQ(f.channel.calls[0].name, "HideBanner");
    EXPECT_EQ(f.channel.calls[1].name, "ShowInters");
    EXPECT_EQ(f.channel.calls[2].name, "showBigNative");
    EXPECT_NEAR(f.channel.calls[0].time - shown, 0, 1e-9);
    // Timed calls happen on a frame, so they may be up to one frame, 1/60 s, away from the nominal
    // time; the tiny extra term absorbs rounding.
    EXPECT_NEAR(f.channel.calls[1].time - shown, 0.8, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(f.channel.calls[2].time - f.channel.calls[1].time, 2.0, 1.0 / 60 + 1e-9);
}

TEST(ManagerUI, TheLoseScreenSavesTheUnmultipliedCoinsAndTimesTheAds) {
    HudFixture f("3", 100);
    f.Step();
    // Stands for 12 coins picked up on screen over a stored balance of 100. Losing writes the
    // on-screen total of 112 to the balance.
    f.ui->currentCoin = 112;
    f.channel.calls.clear();
    f.ui->OnLose();
    EXPECT_FALSE(f.topReplay->ActiveSelf());
    EXPECT_TRUE(f.popupLose->ActiveSelf());
    EXPECT_EQ(GameData::coin(), 112);
    EXPECT_FALSE(f.levelTextBox->ActiveSelf());
    f.RunFor(3);
    EXPECT_EQ(f.channel.TakeNames(), (Names{"HideBanner", "ShowInters", "showBigNative"}));
}

TEST(ManagerUI, NextLevelAdvancesBothNumbersAndReloadsTheScene) {
    struct Case {
        std::string shown;
        bool dailyShown;
    };
    // The saved level position is 3 in all three cases and only the shown number varies, so the
    // daily popup has to depend on the shown number: moving on from 3 opens it, from 4 or 13 does
    // not.
    for (const Case& c : {Case{"3", true}, Case{"4", false}, Case{"13", false}}) {
        SCOPED_TRACE(c.shown);
        HudFixture f(c.shown);
        GameData::level(3);
        GameData::levelText(std::stoi(c.shown));
        f.Step();
        f.ui->OnWin();
        f.channel.calls.clear();
        f.ui->OnNextLevelTapped();
        EXPECT_EQ(GameData::level(), 4);
        EXPECT_EQ(GameData::levelText(), std::stoi(c.shown) + 1);
        EXPECT_EQ(f.channel.TakeNames(), Names{"hideBigNative"});
        EXPECT_TRUE(f.levelTextBox->ActiveSelf());
        EXPECT_EQ(f.daily->ActiveSelf(), c.dailyShown);
        EXPECT_TRUE(f.world.Scenes().LoadPending());
        // The pending load runs in this step and destroys the HUD. From here on `ui` and the other
        // HUD pointers are dead, so the test reads only the static instance.
        f.Step();
        EXPECT_FALSE(game::ManagerUI::instance) << "the reload builds a new screen layer";
    }
}

TEST(ManagerUI, ReplayKeepsTheLevelAndReloads) {
    HudFixture f;
    OpenLoseScreenAtLevel5Shown9(f);
    f.ui->OnReplay();
    EXPECT_EQ(GameData::level(), 5);
    EXPECT_EQ(GameData::levelText(), 9);
    EXPECT_TRUE(f.levelTextBox->ActiveSelf());
    EXPECT_EQ(f.channel.TakeNames(), Names{"hideBigNative"});
    EXPECT_TRUE(f.world.Scenes().LoadPending());
}

TEST(ManagerUI, OnlyAFullyWatchedVideoSkipsTheLevel) {
    HudFixture f;
    OpenLoseScreenAtLevel5Shown9(f);
    f.ui->OnSkipTapped();
    EXPECT_EQ(f.channel.TakeNames(), Names{"ShowReward"});
    EXPECT_TRUE(f.levelTextBox->ActiveSelf());
    auto& slot = channel::PerchInterface::Instance().OnRewardVideo;
    // Only the exact text "1" counts as watched; the empty string and "11" do not. These answers
    // also leave the request open, since the "1" that follows still skips the level.
    for (const char* code : {"0", "2", "", "11"}) slot(code);
    EXPECT_EQ(GameData::level(), 5);
    EXPECT_EQ(GameData::levelText(), 9);
    EXPECT_FALSE(f.world.Scenes().LoadPending());
    slot("1");
    EXPECT_EQ(GameData::level(), 6);
    EXPECT_EQ(GameData::levelText(), 10);
    EXPECT_EQ(f.channel.TakeNames(), Names{"hideBigNative"});
    EXPECT_TRUE(f.world.Scenes().LoadPending());
    // The reload destroys the ManagerUI that asked for the video. The slot belongs to the channel
    // singleton and can still be called, so a late answer has to be ignored and logged.
    f.Step();
    engine::MemoryLogSink log;
    slot("1");
    EXPECT_EQ(GameData::level(), 6) << "a late answer after the reload changes nothing";
    EXPECT_TRUE(log.Contains("rewarded-video result \"1\" ignored: no rewarded video was asked for"));
}

TEST(ManagerUI, EachWatchedX3VideoTriplesTheLevelCoinsAgainAndCreditsThem) {
    HudFixture f("3", 0);
    f.Step();
    // Sets up a finished level whose 20 coins are already credited, so balance and level coins
    // both start at 20.
    f.ui->levelCoin = 20;
    f.ui->IncreaseCoin(20, true);
    f.ui->OnWin();
    f.ui->OnGetX3Tapped();
    auto& slot = channel::PerchInterface::Instance().OnRewardVideo;
    slot("0");
    EXPECT_EQ(GameData::coin(), 20);
    slot("1");
    EXPECT_EQ(f.ui->levelCoin, 60);
    EXPECT_EQ(f.ui->txtLevelCoin->text, "60");
    EXPECT_EQ(f.ui->txtCoinReward->text, "60");
    // The full new amount is credited on top, not the difference: 20 + 60 = 80. The second answer
    // triples 60 to 180 and gives 80 + 180 = 260, without another tap.
    EXPECT_EQ(GameData::coin(), 80);
    slot("1");
    EXPECT_EQ(f.ui->levelCoin, 180);
    EXPECT_EQ(GameData::coin(), 260);
    f.RunFor(1.5);
    EXPECT_EQ(f.coinText->text, "260");
}

TEST(ManagerUI, CoinAmountsStopAtTheTopOfTheRangeInsteadOfWrapping) {
    HudFixture f("3", 0);
    f.Step();
    // Three times this is 3000000000, above INT32_MAX (2147483647), so both the tripling and the
    // credit have to stop at the limit.
    f.ui->levelCoin = 1000000000;
    f.ui->OnWin();
    f.ui->OnGetX3Tapped();
    auto& slot = channel::PerchInterface::Instance().OnRewardVideo;
    slot("1");
    EXPECT_EQ(f.ui->levelCoin, INT32_MAX);
    EXPECT_EQ(GameData::coin(), INT32_MAX);
    slot("1");
    EXPECT_EQ(f.ui->levelCoin, INT32_MAX);
    EXPECT_EQ(GameData::coin(), INT32_MAX) << "a full balance stays full";
    f.RunFor(1.5);
    // A float cannot hold INT32_MAX and would round it to 2147483648, so this text too has to come
    // from the integer target.
    EXPECT_EQ(f.coinText->text, std::to_string(INT32_MAX));
}

TEST(ManagerUI, UpgradeStepsCostTheirPriceAndRoundToOneDecimal) {
    HudFixture f("3", 1500);
    f.Step();
    f.ui->OnUpgradeMagnet();
    f.ui->OnUpgradeMagnet();
    f.ui->OnUpgradeX2();
    f.ui->OnUpgradeThrough();
    EXPECT_EQ(GameData::magnetDuration(), 5.4f);
    EXPECT_EQ(GameData::x2Duration(), 5.2f);
    EXPECT_EQ(GameData::throughDuration(), 2.1f);
    // Four steps take 1200 of the 1500 coins, which is 300 for each step. Magnet gains 0.2 twice,
    // x2 gains 0.2 once and through gains 0.1 once.
    EXPECT_EQ(GameData::coin(), 300);
    EXPECT_EQ(f.ui->CellsOf(PowerUpKind::magnet).durationText->text, "5.0s")
        << "the texts change from the next load on";
    // One coin more than the 300 left, the smallest price that has to be refused.
    f.ui->upgradePrice = 301;
    f.ui->OnUpgradeThrough();
    EXPECT_EQ(GameData::throughDuration(), 2.1f) << "short of coins: nothing changes";
    EXPECT_EQ(GameData::coin(), 300);
    f.ui->UpdateTextDuration();
    EXPECT_EQ(f.ui->CellsOf(PowerUpKind::magnet).durationText->text, "5.4s");
}

TEST(ManagerUI, TheSoundButtonSwitchesTheEffectsAndItsFace) {
    HudFixture f;
    f.Step();
    f.ui->OnSoundTapped();
    EXPECT_FALSE(GameData::soundOn());
    // Switching the sound off changes three things together: the saved flag, the manager's audio
    // source and the button's sprite.
    EXPECT_FALSE(f.sound->audioSource->Enabled());
    EXPECT_EQ(f.soundButton->GetSprite(), f.soundOffSprite);
    f.ui->OnSoundTapped();
    EXPECT_TRUE(GameData::soundOn());
    EXPECT_TRUE(f.sound->audioSource->Enabled());
    EXPECT_EQ(f.soundButton->GetSprite(), f.soundOnSprite);
}

TEST(ManagerUI, OnlyKnownBackgroundIdsChangeTheSky) {
    HudFixture f;
    f.Step();
    EXPECT_EQ(f.render->skybox, f.skies[0]);
    // With three materials the valid ids are 1 to 3; an id outside that range must leave the
    // present sky as it is.
    for (int id : {0, 4, -1}) {
        f.ui->SwitchSkyMaterial(id);
        EXPECT_EQ(f.render->skybox, f.skies[0]) << id;
    }
    f.ui->SwitchSkyMaterial(3);
    EXPECT_EQ(f.render->skybox, f.skies[2]);
}

TEST(ManagerUI, HudButtonsCarryTheClickSoundAfterEveryReloadOfTheScreens) {
    HudFixture f;
    f.AddRect("Replay", f.hud->GetTransform()).AddComponent<engine::Button>();
    f.Step();
    // The screens of a reloaded scene meet the sound manager that has started long before.
    f.world.Destroy(*f.hud);
    engine::Object& hud = f.world.CreateObject("HUD", nullptr, std::make_unique<engine::RectTransform>());
    auto& next = f.AddRect("Replay", hud.GetTransform()).AddComponent<engine::Button>();
    // None of this ManagerUI's labels, popups or templates are assigned, so its start also has to
    // manage without them.
    hud.AddComponent<game::ManagerUI>();
    f.Step();
    f.SoundsPlayed();
    next.Click();
    EXPECT_EQ(f.SoundsPlayed(), Names{HudFixture::Clip(game::SoundEffect::click)});
    // A single listener means the click sound was attached once, not once for each search for
    // buttons.
    EXPECT_EQ(next.onClick.Count(), 1u);
}

// Each power-up's upgrade button, bound by the name its row gives, buys one step of that power-up's
// duration and of no other.
TEST(ManagerUI, EachUpgradeButtonStepsItsOwnPowerUp) {
    for (const game::PowerUp& power : game::powerUps) {
        SCOPED_TRACE(power.tag);
        // 300 coins pay for exactly one step, so a balance of 0 after the click shows that one
        // purchase went through.
        HudFixture f("3", 300);
        auto& button = f.AddRect("Buy", f.hud->GetTransform()).AddComponent<engine::Button>();
        // The handler name is put together from the row's cell, so a cell has to match the
        // spelling of its OnUpgrade handler.
        button.onClickHandlers.push_back({f.hud, std::string("OnUpgrade") + power.cell});
        f.Step();
        button.Click();
        EXPECT_EQ(GameData::coin(), 0);
        for (const game::PowerUp& other : game::powerUps) {
            float step = other.throughStep ? f.ui->secondUpgradeStep_through : f.ui->secondUpgradeStep;
            // Only the clicked power-up is expected to move, by the smaller through step if its
            // row asks for that one; the others must still report their defaults.
            float expected = other.kind == power.kind ? game::AddUpgradeStep(other.defaultDuration, step)
                                                      : other.defaultDuration;
            EXPECT_EQ(GameData::powerUpDuration(other.kind), expected) << other.tag;
        }
    }
}

TEST(ManagerUI, SceneButtonsReachTheTapHandlersByName) {
    HudFixture f;
    GameData::level(2);
    auto& button = f.AddRect("Next", f.hud->GetTransform()).AddComponent<engine::Button>();
    button.onClickHandlers.push_back({f.hud, "OnNextLevelTapped"});
    f.Step();
    EXPECT_TRUE(button.RunsHandler("OnNextLevelTapped"));
    EXPECT_FALSE(button.RunsHandler("OnReplay"));
    button.Click();
    EXPECT_EQ(GameData::level(), 3);

    engine::MemoryLogSink log;
    // The handlers are replaced after the start, and the click still works from the new list: an
    // unknown name is logged.
    button.onClickHandlers = {{f.hud, "OnNothing"}};
    button.Click();
    EXPECT_TRUE(log.Contains("no click handler \"OnNothing\""));
}

TEST(ManagerUI, LevelCoinBandFollowsTheLevelCoins) {
    HudFixture f;
    f.Step();
    // The last value below the open top band, so one more coin would give "2400_max".
    f.ui->levelCoin = 2399;
    EXPECT_EQ(f.ui->GetLevelCoinEventValue(), "2100_2400");
    // The new price has to reach both the labels and `upgradePrice`, or the screen would show a
    // different price from the one charged.
    f.ui->ChangeTextUpgradePrice(450);
    EXPECT_EQ(f.ui->CellsOf(PowerUpKind::x2).priceText->text, "450");
    EXPECT_EQ(f.ui->upgradePrice, 450);
    f.ui->UpdateTextStair(12);
    EXPECT_EQ(f.ui->textStairCount->text, "x12");
}

}  // namespace
