#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LocalDate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/progress/PopupDailyReward.h"
#include "game/screens/HudFixture.h"
#include "game/screens/PopupAnimation.h"

using engine::LocalDate;
using game::GameData;
using game::PopupDailyReward;
using screens_test::HudFixture;
using Names = std::vector<std::string>;

namespace {

const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1};
// A colour that painting does not use, so a cell that still has it was left alone.
const glm::vec4 layoutTint{0.2f, 0.4f, 0.6f, 1};

/// Sets the device date while it lives.
class DateScope {
public:
    explicit DateScope(LocalDate date) { Set(date); }
    // The override is static, so it would leak into later tests if it were not cleared here.
    ~DateScope() { LocalDate::SetOverride(std::nullopt); }
    void Set(LocalDate date) { LocalDate::SetOverride(date); }
};

/// The daily popup of a HUD fixture: seven cells (image, tick, glow, amount text), the last cell's
/// coin and character pictures, a scale popup animator; hidden, and handed to the level manager.
struct DailyPopup {
    HudFixture& f;
    // Members initialise in declaration order: root needs f, and reward and both pictures need
    // root, so these must not be reordered.
    engine::Object& root;
    PopupDailyReward& reward;
    std::vector<engine::Image*> cells;
    std::vector<engine::Object*> ticks;
    std::vector<engine::Object*> glows;
    engine::Object& coinPicture;
    engine::Object& characterPicture;
    // The three sprites have no content of their own; tests tell them apart by pointer.
    std::shared_ptr<const engine::Sprite> current = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::Sprite> plain = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::Sprite> layoutSprite = std::make_shared<engine::Sprite>();

    explicit DailyPopup(HudFixture& fixture)
        : f(fixture),
          root(f.AddHidden("PopupDaily", f.hud->GetTransform())),
          reward(root.AddComponent<PopupDailyReward>()),
          coinPicture(f.AddHidden("SpecialCoin", root.GetTransform())),
          characterPicture(f.AddRect("SpecialCharacter", root.GetTransform())) {
        engine::Object& content = f.AddRect("Content", root.GetTransform());
        auto& popup = root.AddComponent<game::PopupAnimation>();
        popup.animationType = game::PopupAnimationType::scale;
        popup.content = static_cast<engine::RectTransform*>(&content.GetTransform());
        // The lists grow together, so index i means the same day in each of them, here and in the
        // popup. Ticks and glows start visible, which means that a hidden one was hidden by
        // painting.
        for (int i = 0; i < 7; ++i) {
            engine::Object& cell = f.AddRect("Day" + std::to_string(i + 1), content.GetTransform());
            auto& image = cell.AddComponent<engine::Image>();
            image.SetColor(layoutTint);
            image.SetSprite(layoutSprite);
            cells.push_back(&image);
            ticks.push_back(&f.AddRect("Tick", cell.GetTransform()));
            glows.push_back(&f.AddRect("Glow", cell.GetTransform()));
            reward.listImageDay.push_back(&image);
            reward.listCheckImage.push_back(ticks.back());
            reward.listGlowImage.push_back(glows.back());
            reward.listTextCoinRewards.push_back(&f.AddText("Amount", cell.GetTransform()));
        }
        reward.spriteCurrentDay = current;
        reward.spriteDefaultDay = plain;
        reward.colorClaimed = grey;
        reward.specialDayCoin = &coinPicture;
        reward.specialDayCharacter = &characterPicture;
        // Handed over last, because from here on the level manager can open the popup and needs
        // its lists filled.
        f.levelManager->objPopupDaily = &root;
    }

    bool Open() const { return root.ActiveSelf(); }
    /// Claims once the popup has shown, then lets it hide and the counter settle.
    void Claim() {
        // A tap during the show would pay but leave the popup open.
        f.RunFor(0.2);
        reward.OnClaimTapped();
        f.RunFor(1.2);
    }
};

TEST(PopupDailyReward, OpensOnTheFirstLoadOfTheDayFromLevel4AndPaysStep1) {
    DateScope date({2026, 3, 5});
    HudFixture f("4", 10);
    DailyPopup daily(f);
    f.Step();
    ASSERT_TRUE(daily.Open());
    // The date is year, month and day joined without padding or separators, so 5 March 2026
    // becomes "202635".
    EXPECT_EQ(GameData::lastDate(), "202635");
    EXPECT_EQ(GameData::lastDayLevel(), 3);
    EXPECT_EQ(GameData::dayCount(), 1) << "the step counts as taken once painted";
    // The popup keeps the zero-based step it is showing, while the stored count has already moved
    // on to the next one.
    EXPECT_EQ(daily.reward.dayCount, 0);
    EXPECT_TRUE(daily.glows[0]->ActiveSelf());
    EXPECT_EQ(daily.cells[0]->GetSprite(), daily.current);
    // Stops before the seventh cell, whose image keeps the sprite of its layout.
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(daily.glows[std::size_t(i)]->ActiveSelf());
        EXPECT_EQ(daily.cells[std::size_t(i)]->GetSprite(), daily.plain);
    }
    EXPECT_EQ(f.channel.TakeNames(), (Names{"showBigNative", "ShowBanner"}));

    daily.Claim();
    EXPECT_EQ(GameData::coin(), 210);
    EXPECT_EQ(f.coinText->text, "210");
    EXPECT_EQ(f.ui->txtCoinReward->text, "200");
    EXPECT_FALSE(daily.Open());
    EXPECT_FALSE(f.world.Scenes().LoadPending());
    // The earlier TakeNames emptied the list, so these two calls belong to the claim.
    EXPECT_EQ(f.channel.TakeNames(), (Names{"hideBigNative", "ShowInters"}));

    f.levelManager->CheckDaily();
    EXPECT_FALSE(daily.Open()) << "a later load of the same day opens nothing";
}

TEST(PopupDailyReward, TheFirstThreeLevelsNeverOpenIt) {
    DateScope date({2026, 3, 5});
    for (const char* shown : {"1", "2", "3"}) {
        HudFixture f(shown);
        DailyPopup daily(f);
        f.Step(3);
        EXPECT_FALSE(daily.Open()) << shown;
        // No date is recorded either, so these levels do not use up the day.
        EXPECT_EQ(GameData::lastDate(), "");
        EXPECT_EQ(GameData::dayCount(), 0);
    }
}

TEST(PopupDailyReward, SevenDatesPayTheCoinSeriesThenPutSkin3InUseAndReload) {
    DateScope date({2026, 1, 1});
    HudFixture f("8", 0);
    const int coins[] = {200, 400, 800, 1600, 3200, 6400};
    int total = 0;
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        // The dates run 1, 3, 5 up to 11 January. The gaps show that a skipped day does not cost a
        // step.
        date.Set({2026, 1, 1 + 2 * day});
        // Each round builds a new popup that replaces the previous one in the level manager. The
        // wrapper ends with the round, but its objects stay in the world.
        DailyPopup daily(f);
        f.levelManager->CheckDaily();
        f.Step();
        ASSERT_TRUE(daily.Open());
        EXPECT_TRUE(daily.glows[std::size_t(day)]->ActiveSelf());
        daily.Claim();
        total += coins[day];
        EXPECT_EQ(GameData::coin(), total);
    }
    date.Set({2026, 2, 1});
    DailyPopup last(f);
    f.levelManager->CheckDaily();
    f.Step();
    ASSERT_TRUE(last.Open());
    EXPECT_TRUE(last.characterPicture.ActiveSelf()) << "the skin is not owned yet";
    // Spelled out instead of calling Claim, because the checks must fall between the tap and the
    // end of the hide.
    f.RunFor(0.2);
    last.reward.OnClaimTapped();
    // The unlock and the choice of skin are stored at the tap, before the reload, so the new scene
    // can read them.
    EXPECT_TRUE(GameData::IsShopItemUnlocked(0, 3));
    EXPECT_EQ(GameData::usedSkinId(), 3);
    EXPECT_EQ(GameData::coin(), total) << "no coins on step 7";
    EXPECT_FALSE(f.world.Scenes().LoadPending()) << "the reload waits for the hide";
    // Once this has run, the old scene is gone and its objects, including those of `last`, must
    // not be touched. The final check reads stored data only.
    f.RunFor(0.2);
    EXPECT_FALSE(game::ManagerUI::instance) << "the scene has been reloaded with the new skin";
    EXPECT_EQ(GameData::dayCount(), 7);
}

TEST(PopupDailyReward, ShownJustBeforeTheReloadAfterLevel3ItTakesNoStep) {
    DateScope date({2026, 3, 5});
    HudFixture f("3", 0);
    DailyPopup daily(f);
    // On this path the popup is opened through the UI manager, so it needs the pointer as well as
    // the level manager.
    f.ui->objPopupDaily = &daily.root;
    GameData::levelText(3);
    engine::Object& next = f.AddRect("Next", f.hud->GetTransform(), {500, 500});
    next.AddComponent<engine::Image>();
    next.AddComponent<engine::Button>().onClickHandlers.push_back({f.hud, "OnNextLevelTapped"});
    f.Step();
    f.ui->OnWin();
    // A real tap: the click runs in the frame's input phase, before that frame's start pass.
    ASSERT_TRUE(f.world.EventSystem().Tap("HUD/Next"));
    // This frame takes the click, opens the popup and requests the load; the next frame carries
    // the load out.
    f.Step();
    EXPECT_TRUE(f.world.Scenes().LoadPending());
    EXPECT_TRUE(daily.Open()) << "shown just before the reload";
    EXPECT_EQ(GameData::dayCount(), 0) << "nobody saw a step, so none is taken";
    // The date stays empty too, so this brief appearance does not count as today's popup.
    EXPECT_EQ(GameData::lastDate(), "");
    f.Step();
    EXPECT_EQ(GameData::levelText(), 4);
    EXPECT_EQ(GameData::dayCount(), 0);
}

TEST(PopupDailyReward, AfterTheSeventhStepNoDateOpensIt) {
    DateScope date({2026, 5, 20});
    HudFixture f("9");
    // Steps count from 0 to 6, so 7 means that the series is finished. The stored date is
    // yesterday's, which leaves the count as the sole reason to stay closed.
    GameData::dayCount(7);
    GameData::lastDate("2026519");
    DailyPopup daily(f);
    f.Step();
    EXPECT_FALSE(daily.Open());
    EXPECT_EQ(GameData::lastDate(), "2026519");
}

TEST(PopupDailyReward, Step7PaysCoinsWhenTheSkinIsOwnedAndItsCellShowsCoins) {
    DateScope date({2026, 5, 20});
    HudFixture f("9", 0);
    // Six steps taken makes the seventh, index 6, today's.
    GameData::dayCount(6);
    GameData::SetUnlockShopItem(0, 3);
    DailyPopup daily(f);
    f.Step();
    ASSERT_TRUE(daily.Open());
    EXPECT_TRUE(daily.coinPicture.ActiveSelf());
    EXPECT_FALSE(daily.characterPicture.ActiveSelf());
    EXPECT_TRUE(daily.glows[6]->ActiveSelf());
    daily.Claim();
    // The amount is its own value and not another doubling, which would give 12800.
    EXPECT_EQ(GameData::coin(), 15600);
    // Owning the skin does not put it in use, and without a change of skin there is no reload.
    EXPECT_EQ(GameData::usedSkinId(), 1);
    EXPECT_FALSE(f.world.Scenes().LoadPending());
}

TEST(PopupDailyReward, TheDateRuleComparesTheStoredTextOnly) {
    struct Case {
        const char* name;
        std::string lastDate;
        LocalDate today;
        bool opens;
    };
    // 11 January and 1 November both become "2026111", so the second is taken for the same day.
    // Going back from 20 May to 10 May gives a different text and opens the popup, because the
    // dates are compared for equality and not for order.
    const Case cases[] = {
        {"a week away gives the next step", "202651", {2026, 5, 8}, true},
        {"1 November reads like 11 January", "2026111", {2026, 11, 1}, false},
        {"a date set backwards is another day", "2026520", {2026, 5, 10}, true},
        {"the same day", "2026510", {2026, 5, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DateScope date(c.today);
        HudFixture f("6", 0);
        GameData::dayCount(2);
        // Must be stored before the first frame, which is when the level manager compares it with
        // today.
        GameData::lastDate(c.lastDate);
        DailyPopup daily(f);
        f.Step();
        EXPECT_EQ(daily.Open(), c.opens);
        if (!c.opens) continue;
        EXPECT_TRUE(daily.glows[2]->ActiveSelf()) << "missed days skip nothing";
        daily.Claim();
        // Two steps were taken, so the third amount is paid, even after a week's gap.
        EXPECT_EQ(GameData::coin(), 800);
    }
}

TEST(PopupDailyReward, PaintsClaimedTodayAndLaterStepsAndLeavesTheLastCellsLayout) {
    DateScope date({2026, 5, 20});
    HudFixture f("9");
    // Splits the cells into claimed (0 to 2), today (3), later (4 and 5) and the last one, which
    // is treated apart.
    GameData::dayCount(3);
    DailyPopup daily(f);
    f.Step();
    ASSERT_TRUE(daily.Open());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(daily.cells[i]->Color(), grey);
        EXPECT_EQ(daily.cells[i]->GetSprite(), daily.plain);
        EXPECT_TRUE(daily.ticks[i]->ActiveSelf());
        EXPECT_FALSE(daily.glows[i]->ActiveSelf());
    }
    // Painting resets the cell to white, so the tint of the layout is gone here.
    EXPECT_EQ(daily.cells[3]->Color(), glm::vec4(1));
    EXPECT_EQ(daily.cells[3]->GetSprite(), daily.current);
    EXPECT_FALSE(daily.ticks[3]->ActiveSelf());
    for (std::size_t i = 4; i < 6; ++i) {
        EXPECT_EQ(daily.cells[i]->Color(), glm::vec4(1));
        EXPECT_EQ(daily.cells[i]->GetSprite(), daily.plain);
        EXPECT_FALSE(daily.ticks[i]->ActiveSelf() || daily.glows[i]->ActiveSelf());
    }
    EXPECT_EQ(daily.cells[6]->Color(), layoutTint);
    EXPECT_EQ(daily.cells[6]->GetSprite(), daily.layoutSprite);
    // The tick and glow are still on from the setup: painting skips them for a seventh step that
    // is still to come.
    EXPECT_TRUE(daily.ticks[6]->ActiveSelf() && daily.glows[6]->ActiveSelf());
    EXPECT_TRUE(daily.characterPicture.ActiveSelf());
}

TEST(PopupDailyReward, ATapDuringTheShowPaysOnceAndALaterTapStillCloses) {
    DateScope date({2026, 5, 20});
    HudFixture f("9", 0);
    DailyPopup daily(f);
    f.Step();
    // One frame in, the show animation is still running: the coins are paid, but the request to
    // hide has no effect.
    daily.reward.OnClaimTapped();
    f.RunFor(1.2);
    EXPECT_EQ(GameData::coin(), 200);
    EXPECT_TRUE(daily.Open()) << "the show was still running";
    // The reward is already paid, so this tap closes the popup without adding another 200.
    daily.reward.OnClaimTapped();
    f.RunFor(1.2);
    EXPECT_FALSE(daily.Open());
    EXPECT_EQ(GameData::coin(), 200);
}

TEST(PopupDailyReward, NewRewardAmountsFillTheTexts) {
    // At level 2 the popup stays closed; filling the texts needs neither an open popup nor a
    // frame.
    HudFixture f("2");
    DailyPopup daily(f);
    daily.reward.SetListCoinReward({5, 10, 20, 40, 80, 160, 320});
    EXPECT_EQ(daily.reward.listTextCoinRewards[0]->text, "5");
    EXPECT_EQ(daily.reward.listTextCoinRewards[6]->text, "320");
    // One amount for seven texts: only the first changes, and the second keeps the 10 from the
    // call before.
    daily.reward.SetListCoinReward({7});
    EXPECT_EQ(daily.reward.listTextCoinRewards[0]->text, "7");
    EXPECT_EQ(daily.reward.listTextCoinRewards[1]->text, "10") << "texts beyond the list keep theirs";
}

}  // namespace
