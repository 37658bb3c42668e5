/*
 * Loads the packaged start-up and game scenes into a real engine world and checks that their
 * objects are wired together and behave over simulated time. Each test builds its own fixture, so
 * it begins with a fresh store, log and placeholder channel, and writes stored progress such as
 * coins or level before Load so that the scene's first frames find it. Player input goes in
 * through button clicks or popup methods, and answers from the native side through the callbacks
 * on PerchInterface. Steps of 1/60 s then let timers and animations run before the result is read
 * from the store, the HUD or the scene tree. The scene singletons are read through their static
 * `instance` after a load, since they belong to the loaded scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "GameSceneFixture.h"
#include "channel/ADManager.h"
#include "channel/PerchInterface.h"
#include "channel/SDKManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/progress/PopupDailyReward.h"
#include "game/run/CameraAnimation.h"
#include "game/run/CameraFollow.h"
#include "game/run/CountDownProcessing.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/MapColorController.h"
#include "game/run/PowerTimer.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupAnimation.h"
#include "game/screens/PopupMoreCoin.h"
#include "game/screens/PopupRate.h"
#include "game/screens/SoundManager.h"
#include "game/screens/Splash.h"
#include "services/ZS_GameService.h"
#include "services/ZS_MainThreadDispatcher.h"
#include "services/ZS_RemoteConfigController.h"
#include "services/ZS_ServiceGDPR.h"

using app_test::GameSceneFixture;

namespace {

// These are positions in the build list. The first test pins its order, so reordering the scenes
// means changing these two numbers with it.
constexpr int startupIndex = 0;
constexpr int gameIndex = 1;

// Every button of the loaded scene, inactive ones included.
std::vector<engine::Button*> Buttons(engine::World& world) {
    // The popups start inactive, so without `true` their buttons would be missing both from the
    // handler check and from ButtonRunning.
    return world.FindObjectsOfType<engine::Button>(true);
}

// Handlers are bound by name, so a misspelt one would compile and load. This looks for the name
// among the handlers registered for the components on the call's target object; one component that
// has it is enough, and a call without a target counts as having none.
bool TargetHasHandler(engine::World& world, const engine::HandlerCall& call) {
    if (!call.target) return false;
    for (engine::Component* c : call.target->GetComponents<engine::Component>())
        if (const engine::TypeInfo* info = world.Types().Find(std::type_index(typeid(*c))))
            if (info->handlers.contains(call.handler)) return true;
    return false;
}

// Gives the first match in search order, so it suits handlers where it doesn't matter which of
// several buttons is pressed. The result is null when no button runs the handler.
engine::Button* ButtonRunning(engine::World& world, const std::string& handler) {
    for (engine::Button* b : Buttons(world))
        if (b->RunsHandler(handler)) return b;
    return nullptr;
}

TEST(Scenes, TheBuildListHoldsTheStartUpAndTheGameSceneAndBothLoadWithoutErrorLines) {
    GameSceneFixture f;
    EXPECT_EQ(f.world.Assets().Settings().scenes,
              (std::vector<std::string>{"Scenes/startup", "Scenes/game"}));
    for (int index : {startupIndex, gameIndex}) {
        // A second fixture per scene keeps one scene's objects and error lines out of the other's
        // result. When it goes out of scope it hands the channel back to the outer fixture.
        GameSceneFixture scene;
        scene.Load(index);
        EXPECT_EQ(scene.world.Scenes().Current().buildIndex, index);
        // 3 s are 180 frames, so errors from delayed work count as well as those from loading.
        scene.RunFor(3);
        EXPECT_EQ(scene.Errors(), "") << "scene " << index;
    }
}

TEST(Scenes, TheStartUpSceneLogsInAndHandsOverToTheGameSceneKeepingItsServiceRoot) {
    GameSceneFixture f;
    f.Load(startupIndex);
    ASSERT_TRUE(f.world.Find("Canvas"));
    EXPECT_TRUE(f.world.Find("Canvas")->GetComponent<game::Splash>());
    ASSERT_TRUE(services::ZS_GameService::instance);
    // Kept so that its address can be compared after the scene change, to tell the surviving root
    // from a replacement.
    services::ZS_GameService* root = services::ZS_GameService::instance.Get();
    EXPECT_TRUE(root->gameConfig) << "the configuration asset is set";
    EXPECT_TRUE(services::ZS_MainThreadDispatcher::Instance(f.world));

    // The native side answers the login request.
    ASSERT_TRUE(channel::PerchInterface::Instance().OnLoginSuccess);
    channel::PerchInterface::Instance().OnLoginSuccess();
    // 0.9 s are 54 frames, just short of the one-second wait; the 12 frames below bring it to 66,
    // or 1.1 s. The change is bracketed between the two, so the exact frame may shift a little
    // without breaking the test.
    f.RunFor(0.9);
    EXPECT_EQ(f.world.Scenes().Current().buildIndex, startupIndex);
    f.RunFor(0.2);
    ASSERT_EQ(f.world.Scenes().Current().buildIndex, gameIndex) << "the game scene loads a second later";
    // The game scene brings a service root of its own, so a count of one, inactive objects
    // included, shows that one of the two was removed. The address check below shows that it was
    // the newcomer.
    EXPECT_EQ(f.world.FindObjectsOfType<services::ZS_GameService>(true).size(), 1u)
        << "the game scene's copy left";
    EXPECT_EQ(services::ZS_GameService::instance.Get(), root);
    EXPECT_TRUE(root->adsController() && root->firebaseEvent() && root->configController());
    EXPECT_EQ(f.world.FindObjectsOfType<services::ZS_ServiceGDPR>(true).size(), 1u);
    EXPECT_EQ(f.Errors(), "");
}

TEST(Scenes, TheGameSceneStartedAloneHasOneServiceRootAndAConsentPopupThatCloses) {
    GameSceneFixture f;
    f.Load(gameIndex);
    f.Step();
    EXPECT_EQ(f.world.FindObjectsOfType<services::ZS_GameService>(true).size(), 1u);
    ASSERT_TRUE(services::ZS_GameService::instance);
    EXPECT_TRUE(services::ZS_GameService::instance->adsController());

    engine::Object* accept = f.world.Find("ZS_GameService/GDPR/Panel/Accept");
    engine::Object* ok = f.world.Find("ZS_GameService/GDPR/Panel/OK");
    ASSERT_TRUE(accept && ok) << "the consent panel shows on a fresh store";
    // Must come before the tap on Accept: Click reports whether the button took the tap, and here
    // OK has to refuse it. The same call two lines down succeeds because consent has been given in
    // between.
    EXPECT_FALSE(ok->GetComponent<engine::Button>()->Click()) << "OK waits for the consent";
    EXPECT_TRUE(accept->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(ok->GetComponent<engine::Button>()->Click());
    f.Step(2);
    EXPECT_FALSE(f.world.Find("ZS_GameService/GDPR"));
}

// Both scenes carry the consent popup. Its tick box stands beside the label's text rectangle, both
// inside the accept button; OK is drawn greyed until the player agrees; the ticked box keeps its look.
TEST(Scenes, TheConsentPopupsTickBoxStandsBesideItsLabelAndOKLooksDisabledUntilAgreed) {
    for (int index : {startupIndex, gameIndex}) {
        SCOPED_TRACE(index);
        GameSceneFixture f;
        f.Load(index);
        f.Step();
        // Gives the element's rectangle in canvas space, so that elements with different parents
        // can be compared directly. A missing object or one without a RectTransform yields a
        // default Rect, which the size check below is there to catch.
        auto rect = [&](const char* path) {
            engine::Object* o = f.world.Find(std::string("ZS_GameService/GDPR/Panel/") + path);
            auto* r = o ? dynamic_cast<engine::RectTransform*>(&o->GetTransform()) : nullptr;
            return r ? r->CanvasRect() : engine::Rect{};
        };
        engine::Rect box = rect("Accept/Check"), label = rect("Accept/Label"), accept = rect("Accept");
        ASSERT_GT(box.size.x * label.size.x, 0) << "the panel shows on a fresh store";
        EXPECT_LT(box.Max().x, label.min.x) << "the box ends before the label's text begins";
        // Checking the two opposite corners is enough to show that an upright rectangle lies
        // wholly inside the button.
        for (const engine::Rect& part : {box, label}) {
            EXPECT_TRUE(accept.Contains(part.min) && accept.Contains(part.Max()))
                << "a tap on it ticks the box";
            EXPECT_NEAR(part.Center().y, accept.Center().y, 1) << "one row";
        }

        engine::Object* ok = f.world.Find("ZS_GameService/GDPR/Panel/OK");
        engine::Object* check = f.world.Find("ZS_GameService/GDPR/Panel/Accept/Check");
        ASSERT_TRUE(ok && check);
        auto* okButton = ok->GetComponent<engine::Button>();
        // The tint is read before and after the tap on Accept, with no frame stepped in between,
        // so it has to follow the button's state at once. vec4(1) is white at full opacity, which
        // leaves the image's own colours unchanged.
        EXPECT_EQ(engine::ButtonTint(*ok->GetComponent<engine::Image>()), okButton->disabledColor);
        ASSERT_TRUE(
            f.world.Find("ZS_GameService/GDPR/Panel/Accept")->GetComponent<engine::Button>()->Click());
        EXPECT_EQ(engine::ButtonTint(*ok->GetComponent<engine::Image>()), glm::vec4(1));
        // The tick box is a child of the accept button that was just pressed; its image must not
        // take on a greyed look from that.
        EXPECT_EQ(engine::ButtonTint(*check->GetComponent<engine::Image>()), glm::vec4(1));
    }
}

TEST(Scenes, EveryFieldOfTheHudIsSetAndEveryButtonRunsAHandlerItsTargetHas) {
    GameSceneFixture f;
    f.Load(gameIndex);
    f.Step();
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->popupLose && ui->popupWin && ui->popupCoinReward && ui->objTopButtonReplay);
    EXPECT_TRUE(ui->floatingTextSpawner && ui->flyCoinTargetPosition);
    EXPECT_TRUE(ui->coinImageTemplate && ui->floatingTextTemplate);
    EXPECT_TRUE(ui->textStairCount && ui->textCoinCount && ui->txtLevelCoin && ui->textLevel &&
                ui->txtCoinReward);
    EXPECT_TRUE(ui->animationShieldEffect && ui->imageButtonSound && ui->imgSoundOn && ui->imgSoundOff);
    EXPECT_TRUE(ui->levelManager && ui->levelText && ui->objPopupDaily);
    EXPECT_EQ(ui->skyMaterials.size(), 6u);
    for (const auto& sky : ui->skyMaterials) EXPECT_TRUE(sky);
    // The HUD and the level manager each hold a reference to the daily popup, and both must lead
    // to the same object, or one would open a popup the other knows nothing of.
    EXPECT_EQ(ui->objPopupDaily, game::LevelManager::instance->objPopupDaily);

    ASSERT_TRUE(ui->popupMoreCoin && game::LevelManager::instance->objPopupRate);
    for (engine::Object* popup :
         {ui->popupLose.Get(), ui->popupWin.Get(), ui->popupCoinReward.Get(), ui->objPopupDaily.Get(),
          ui->popupMoreCoin.Get(), game::LevelManager::instance->objPopupRate.Get()}) {
        auto* animation = popup->GetComponent<game::PopupAnimation>();
        ASSERT_TRUE(animation) << popup->Name();
        EXPECT_TRUE(animation->content) << popup->Name();
        EXPECT_FALSE(popup->ActiveSelf()) << popup->Name() << " waits to be opened";
    }
    // Each power-up's cells: its timer in the HUD's column and its card on the upgrade panel, both
    // with the icon of its row, and the card's texts and button bound to its fields and tap.
    std::set<std::string> upgradeTaps;
    // Returns the path of the sprite drawn at a transform. Each link may be null, including the
    // transform itself, so the result of a failed Find can be passed straight in.
    auto sprite = [](engine::Transform* at) -> std::string {
        auto* image = at ? at->Owner().GetComponent<engine::Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->path : "";
    };
    for (const game::PowerUp& power : game::powerUps) {
        SCOPED_TRACE(power.tag);
        game::ManagerUI::PowerUpCells& cells = ui->CellsOf(power.kind);
        game::PowerTimer* timer = cells.timer.Get();
        ASSERT_TRUE(timer && timer->countDown && timer->powerIcon);
        // Objects in the scene are named after the row's tag, while the handlers further down are
        // named after its cell. A new power-up row needs scene objects and handlers that follow
        // both patterns.
        EXPECT_EQ(timer->Owner().Name(), std::string("Timer_") + power.tag);
        EXPECT_EQ(sprite(&timer->powerIcon->GetTransform()), power.icon);
        ASSERT_TRUE(timer->countDown->imgValue);
        EXPECT_EQ(timer->countDown->imgValue->GetType(), engine::Image::Type::Filled) << "the ring empties";
        engine::Transform* card =
            ui->GetTransform().Find(std::string("PopupUpgrades/Content/Upgrade_") + power.tag);
        ASSERT_TRUE(card);
        EXPECT_EQ(sprite(card->Find("Icon")), power.icon);
        ASSERT_TRUE(cells.durationText && cells.priceText);
        // Comparing addresses proves that the HUD's field is bound to the text on this very card.
        // A check for non-null would also pass with two cards' texts swapped.
        EXPECT_EQ(&cells.durationText->GetTransform(), card->Find("Duration"));
        EXPECT_EQ(&cells.priceText->GetTransform(), card->Find("Buy/Cost/Price"));
        auto* buy = card->Find("Buy") ? card->Find("Buy")->Owner().GetComponent<engine::Button>() : nullptr;
        ASSERT_TRUE(buy);
        // The grade panel's step, then the new duration on the cell at once, then the button event.
        ASSERT_EQ(buy->onClickHandlers.size(), 3u);
        EXPECT_EQ(buy->onClickHandlers[0].handler, std::string("Upgrade") + power.cell);
        EXPECT_EQ(buy->onClickHandlers[1].handler, "UpdateTextDuration");
        EXPECT_EQ(buy->onClickHandlers[2].handler, "OnHudButtonTapped");
        upgradeTaps.insert(std::string("Upgrade") + power.cell);
        // The lose screen's video buttons.
        upgradeTaps.insert(std::string("AdsUpgrade") + power.cell);
    }
    EXPECT_TRUE(ui->GetComponent<game::CameraAnimation>()) << "the shop finds the views on the HUD's object";
    EXPECT_EQ(ui->GetComponent<game::CameraAnimation>()->cameraConfigs.size(), 3u);

    // The handler names expected over the whole scene. They are compared as a set, so the number
    // of buttons sharing a handler doesn't matter.
    std::set<std::string> expected = {
        "OnNextLevelTapped", "OnGetX3Tapped", "OnSkipTapped",       "OnReplay",        "OnSoundTapped",
        "OnClaimTapped",     "OnHide",        "DisableHighlight",   "OnAcceptTapped",  "OnOkTapped",
        "OnAdTapped",        "OnCloseTapped", "UpdateTextDuration", "OnUpgradeThrough"};
    // The shop: its button on the start screen (and the more-coins one), tabs, close button, cells and
    // their buy and use buttons.
    expected.insert({"OnHudButtonTapped", "OnChangeTab0", "OnChangeTab1", "OnBackTapped", "OnTapped",
                     "OnBuyTapped", "OnUseTapped"});
    expected.insert(upgradeTaps.begin(), upgradeTaps.end());
    // The cross-promotion panel: the more-games button shows a product, the store buttons and close.
    expected.insert({"OnShow", "OnStoreTapped"});
    for (int star = 1; star <= game::PopupRate::starCount; ++star)
        expected.insert("OnStarTapped" + std::to_string(star));
    std::set<std::string> bound;
    for (engine::Button* b : Buttons(f.world))
        for (const engine::HandlerCall& call : b->onClickHandlers) {
            // The name is recorded even when this check fails, so a handler missing on its target
            // is reported here with its button and doesn't also upset the set comparison.
            EXPECT_TRUE(TargetHasHandler(f.world, call)) << b->Owner().Name() << " runs " << call.handler;
            bound.insert(call.handler);
        }
    // Equality works in both directions: a listed handler that no button runs fails, and so does a
    // button with an unlisted handler. Adding or removing a handler in the scene therefore means
    // updating the list above.
    EXPECT_EQ(bound, expected);
    EXPECT_EQ(f.Errors(), "");
}

TEST(Scenes, SoundColoursAdsAndTheDispatcherAreInTheGameScene) {
    GameSceneFixture f;
    f.Load(gameIndex);
    f.Step();
    game::SoundManager* sound = game::SoundManager::instance.Get();
    ASSERT_TRUE(sound);
    // The number of clips is tied to the constant in the code, so adding a sound effect without a
    // clip in the scene fails here.
    ASSERT_EQ(sound->listAudios.size(), std::size_t(game::soundEffectCount));
    for (const auto& clip : sound->listAudios) EXPECT_TRUE(clip);
    ASSERT_EQ(sound->listMusics.size(), 1u);
    EXPECT_TRUE(sound->listMusics[0]);
    EXPECT_TRUE(sound->audioSource && sound->audioSourceMusic);
    EXPECT_NE(sound->audioSource.Get(), sound->audioSourceMusic.Get());

    // The colour sets come with the loaded level.
    auto colours = f.world.FindObjectsOfType<game::MapColorController>();
    ASSERT_EQ(colours.size(), 1u);
    ASSERT_TRUE(game::Level::instance);
    EXPECT_TRUE(colours[0]->GetTransform().IsChildOf(game::Level::instance->GetTransform()));
    const game::MapColorScriptable& sets = colours[0]->mapColorConfig;
    // The four lists are parallel, one entry per colour set: with 3 wall colours, the main,
    // highlight and rim lists must have 3 entries too. At least one set has to exist.
    EXPECT_GE(sets.listWallColors.size(), 1u);
    EXPECT_EQ(sets.listLandMainColor.size(), sets.listWallColors.size());
    EXPECT_EQ(sets.listLandHighlightColor.size(), sets.listWallColors.size());
    EXPECT_EQ(sets.listLandRimColor.size(), sets.listWallColors.size());
    EXPECT_TRUE(colours[0]->landMaterial && colours[0]->wallMaterial);

    EXPECT_TRUE(services::ZS_MainThreadDispatcher::Instance(f.world));

    // The placeholder channel raises the ad events: the level manager's banner shows, an interstitial
    // panel opens and closes through its own control.
    auto ads = f.world.FindObjectsOfType<channel::ADManager>();
    ASSERT_EQ(ads.size(), 1u);
    channel::ADManager& manager = *ads[0];
    ASSERT_TRUE(manager.banner && manager.inter && manager.video && manager.bigNative);
    EXPECT_TRUE(manager.banner->ActiveSelf());
    channel::SDKManager::Instance(f.world).ShowInters();
    f.Step();
    ASSERT_TRUE(manager.inter->ActiveSelf());
    // 18 frames for the panel to open before its button is pressed; the same wait after the click
    // lets it close before its state is checked.
    f.RunFor(0.3);
    auto* close = manager.inter->GetComponentInChildren<engine::Button>();
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->Click());
    f.RunFor(0.3);
    EXPECT_FALSE(manager.inter->ActiveSelf());
    EXPECT_EQ(f.Errors(), "");
}

// The three cases cover an ordinary balance, zero, and a negative balance, which the HUD shows as
// 0: stored coins of -5 with shown level 4 give "0" and "关卡 4".
TEST(Scenes, TheHudShowsTheStoredCoinsAndTheShownLevel) {
    struct Case {
        int coins;
        int levelText;
        const char* coinText;
        const char* levelCaption;
    };
    for (const Case& c :
         {Case{250, 1, "250", "关卡 1"}, Case{0, 12, "0", "关卡 12"}, Case{-5, 4, "0", "关卡 4"}}) {
        // One fixture per case, so that coins and level from the previous row don't carry over. It
        // has to exist before the values are written, because it holds the temporary store.
        GameSceneFixture f;
        game::GameData::coin(c.coins);
        game::GameData::levelText(c.levelText);
        f.Load(gameIndex);
        f.Step();
        game::ManagerUI* ui = game::ManagerUI::instance.Get();
        ASSERT_TRUE(ui);
        EXPECT_EQ(ui->textCoinCount->text, c.coinText);
        EXPECT_EQ(ui->textLevel->text, c.levelCaption);
    }
}

// The position in the level table and the map's name are separate numbers. Stored position 37 is
// replaced by 6 in the store itself, and position 6 holds the map named "36", hence the object
// Level_36.
TEST(Scenes, APositionPastTheTableFallsBackToPositionSixAndStillPlays) {
    GameSceneFixture f;
    game::GameData::level(37);
    f.Load(gameIndex);
    f.Step();
    ASSERT_TRUE(game::LevelManager::instance);
    EXPECT_EQ(game::LevelManager::instance->currentMapName, "36");
    EXPECT_EQ(game::GameData::level(), 6);
    EXPECT_TRUE(game::Level::instance);
    EXPECT_TRUE(f.world.Find("Level_36"));
}

TEST(Scenes, TheFirstTapStartsTheRunAndTheCameraRigFollowsTheRunner) {
    GameSceneFixture f;
    f.Load(gameIndex);
    f.Step();
    engine::Button* hint = ButtonRunning(f.world, "DisableHighlight");
    ASSERT_TRUE(hint);
    engine::Object* rig = f.world.Find("CameraRig");
    ASSERT_TRUE(rig);
    // Taken before the tap, as the reference for the distance checked at the end.
    glm::vec3 start = rig->GetTransform().Position();
    ASSERT_TRUE(game::ManagerUI::instance && game::ManagerUI::instance->objTopButtonReplay);
    EXPECT_FALSE(game::ManagerUI::instance->objTopButtonReplay->ActiveSelf());

    EXPECT_TRUE(hint->Click());
    f.Step();
    EXPECT_FALSE(f.world.Find("HUD/TapToStart")) << "the hint is gone after the first tap";
    EXPECT_TRUE(game::Level::instance->isLevelStart);
    EXPECT_TRUE(game::ManagerUI::instance->objTopButtonReplay->ActiveSelf());
    f.RunFor(3);
    // The runner is taken to be the first child of the level's target, so the order of children
    // there matters to this test.
    engine::Transform* runner = game::Level::instance->target->GetChild(0);
    glm::vec3 now = rig->GetTransform().Position();
    // The two distances work together: a rig that stays behind fails the first, and one that moves
    // off without the runner fails the second.
    EXPECT_GT(glm::distance(now, start), 10.0f) << "the rig moved along the track";
    EXPECT_LT(glm::distance(now, runner->Position()), 3.0f) << "and trails the runner closely";
}

TEST(Scenes, AWinFliesTheCameraRigAroundAndTheNextLevelButtonLoadsTheNextPosition) {
    GameSceneFixture f;
    f.Load(gameIndex);
    f.Step();
    ASSERT_TRUE(ButtonRunning(f.world, "DisableHighlight")->Click());
    f.RunFor(1);
    engine::Object* pivot = f.world.Find("CameraRig/CameraPivot");
    ASSERT_TRUE(pivot);
    // The main camera hangs from the pivot, so moving the pivot moves the view. This is what makes
    // the pivot's position below a fair measure of the camera's flight.
    ASSERT_EQ(engine::Camera::Main(f.world)->GetTransform().Parent(), &pivot->GetTransform());

    // The end of the track, as the runner reports it when it rests on a bonus step.
    game::ManagerUI::instance->OnWin();
    game::Level::instance->OnEndLevel();
    f.RunFor(3);
    EXPECT_TRUE(game::ManagerUI::instance->popupWin->ActiveSelf());
    // The local position is relative to the rig, so the rig's own travel along the track doesn't
    // count towards the 3 units.
    EXPECT_GT(glm::length(pivot->GetTransform().LocalPosition()), 3.0f)
        << "the pivot left its place in the rig for the level's camera path";

    engine::Button* next = ButtonRunning(f.world, "OnNextLevelTapped");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->Click());
    f.Step(2);
    // Position and shown level are stored separately and both go from 1 to 2 here. The map at
    // position 2 is named "32", so the map's name can't be worked out from the position.
    EXPECT_EQ(game::GameData::level(), 2);
    EXPECT_EQ(game::GameData::levelText(), 2);
    ASSERT_TRUE(game::LevelManager::instance);
    EXPECT_EQ(game::LevelManager::instance->currentMapName, "32");
    EXPECT_EQ(game::ManagerUI::instance->textLevel->text, "关卡 2");
    // Loading the next level brings in the scene's own copies of the service root and the sound
    // manager again. Counting inactive objects too shows that the extra copies are gone and not
    // merely switched off.
    EXPECT_EQ(f.world.FindObjectsOfType<services::ZS_GameService>(true).size(), 1u);
    EXPECT_EQ(f.world.FindObjectsOfType<game::SoundManager>(true).size(), 1u)
        << "the first sound manager stays";
    EXPECT_EQ(f.Errors(), "");
}

TEST(Scenes, TheDailyPopupOpensOnceADayFromLevelFourAndItsClaimPays) {
    GameSceneFixture f;
    // Level 5 is past the popup's threshold. The 100 coins give the claim a known start: with 200
    // for the first day the balance must end at 300, so a reward that replaced the balance or was
    // paid twice would show.
    game::GameData::levelText(5);
    game::GameData::coin(100);
    f.Load(gameIndex);
    f.Step();
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    ASSERT_TRUE(ui && ui->objPopupDaily);
    ASSERT_TRUE(ui->objPopupDaily->ActiveSelf());
    auto* daily = ui->objPopupDaily->GetComponent<game::PopupDailyReward>();
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->listImageDay.size(), 7u);
    EXPECT_EQ(daily->listTextCoinRewards.size(), 7u);
    EXPECT_EQ(daily->listTextCoinRewards[0]->text, "200");
    EXPECT_TRUE(daily->listGlowImage[0]->ActiveSelf()) << "today is marked";

    f.RunFor(0.5);
    engine::Button* claim = ButtonRunning(f.world, "OnClaimTapped");
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->Click());
    // 90 frames, so that the payout, the HUD's coin text and the closing of the popup are finished
    // before they are checked.
    f.RunFor(1.5);
    EXPECT_EQ(game::GameData::coin(), 300);
    EXPECT_EQ(ui->textCoinCount->text, "300");
    EXPECT_FALSE(ui->objPopupDaily->ActiveSelf());

    // The store outlives the reload and the level is still 5, so the level condition would open
    // the popup again. What was recorded for today is what has to keep it shut.
    f.world.Scenes().ReloadScene();
    f.Step(2);
    // The reload builds the HUD anew, so `ui` from before must not be used; the singleton is read
    // again.
    ASSERT_TRUE(game::ManagerUI::instance);
    EXPECT_FALSE(game::ManagerUI::instance->objPopupDaily->ActiveSelf()) << "once a day";
    EXPECT_EQ(f.Errors(), "");
}

// The offer is the service configuration's value when the popup first opens (a fetched remote value
// would be there by then), and each watched video pays it.
TEST(Scenes, TheMoreCoinOfferTakesTheConfiguredRewardWhenItFirstOpensAndPaysItForEachWatchedVideo) {
    GameSceneFixture f;
    f.Load(gameIndex);
    f.Step();
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    services::ZS_GameService* service = services::ZS_GameService::instance.Get();
    ASSERT_TRUE(ui && ui->popupMoreCoin && service && service->configController());
    auto* offer = ui->popupMoreCoin->GetComponent<game::PopupMoreCoin>();
    ASSERT_TRUE(offer && offer->txtCoinReward);
    // The offer's value before the popup has been opened. The configuration is changed after this
    // check and before the first opening, so the 350 seen below can only have been read on
    // opening.
    EXPECT_EQ(offer->rewardCoin, 200);
    service->configController()->configValues.popup_moreCoin_reward = 350;

    ui->popupMoreCoin->SetActive(true);  // what the start screen's button does
    f.Step();
    EXPECT_EQ(offer->rewardCoin, 350);
    EXPECT_EQ(offer->txtCoinReward->text, "+350");
    for (int watched = 1; watched <= 2; ++watched) {
        // The tap asks for the video and the callback then plays the channel's answer, so the
        // order matters. "1" stands for a video watched to the end, and "0" further down for one
        // closed early.
        offer->OnAdTapped();
        channel::PerchInterface::Instance().OnRewardVideo("1");
        f.RunFor(1.5);
        // The fresh store starts without coins, so the balance is 350 after the first video and
        // 700 after the second. The second round shows that the offer can be taken again without
        // reopening the popup.
        EXPECT_EQ(game::GameData::coin(), 350 * watched);
        EXPECT_EQ(ui->textCoinCount->text, std::to_string(350 * watched));
    }
    offer->OnAdTapped();
    channel::PerchInterface::Instance().OnRewardVideo("0");
    f.RunFor(1.5);
    EXPECT_EQ(game::GameData::coin(), 700) << "a video closed early pays nothing";
    EXPECT_TRUE(ui->popupMoreCoin->ActiveSelf());

    // Read once: a later change of the configuration does not change an offer already made.
    service->configController()->configValues.popup_moreCoin_reward = 500;
    // The popup has to be fully closed, which the half second allows for, so that the next
    // SetActive is a real second opening. With 500 now configured, a value read again would show
    // as "+500".
    ui->popupMoreCoin->GetComponent<game::PopupAnimation>()->OnHide();
    f.RunFor(0.5);
    ui->popupMoreCoin->SetActive(true);  // what the start screen's button does
    f.Step();
    EXPECT_EQ(offer->txtCoinReward->text, "+350");
    EXPECT_EQ(f.Errors(), "");
}

}  // namespace
