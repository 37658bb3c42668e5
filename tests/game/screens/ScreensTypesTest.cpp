/*
 * Reads one screen file through the asset database, instantiates it and checks that the values
 * written as JSON have arrived in typed component fields. The path runs from the temporary tree to
 * the world's asset loader, which relies on the screens types registered with its reflection, then
 * to live objects whose fields the test reads. References in the file are numeric ids, which turn
 * into object, transform or component pointers as the receiving field requires. The end of the
 * test clicks a button to show that a handler bound by name really runs on the HUD.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/PopupDailyReward.h"
#include "game/screens/BtnClickChange.h"
#include "game/screens/HollowOutMask.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupAnimation.h"
#include "game/screens/ScreensTypes.h"
#include "game/screens/SoundManager.h"

namespace {

// A screen file as a designer writes it: the HUD with a few of its fields, a win popup whose
// buttons are bound to the HUD's tap handlers, the daily popup and a hollow shade.
constexpr const char* hudFile = R"({"objects": [
  {"name": "HUD", "id": 1, "rectTransform": {},
   "components": [
     {"type": "Canvas"},
     {"type": "ManagerUI", "fields": {
       "textCoinCount": {"ref": 2}, "popupWin": {"ref": 3}, "levelText": {"ref": 6},
       "upgradePrice": 450, "secondUpgradeStep": 0.3, "secondUpgradeStep_through": 0.15}}],
   "children": [
     {"name": "Coins", "id": 2, "rectTransform": {}, "components": [{"type": "Text"}]},
     {"name": "PopupWin", "id": 3, "active": false, "rectTransform": {},
      "components": [{"type": "PopupAnimation", "fields": {
        "content": {"ref": 4}, "animationType": "moveDown", "showDelay": 0.5, "delayInitOnly": true,
        "backgroundEndAlpha": 0.7, "destroyOnHide": true, "showDuration": 3}}],
      "children": [
        {"name": "Content", "id": 4, "rectTransform": {}, "children": [
          {"name": "Next", "rectTransform": {}, "components": [
            {"type": "Image"},
            {"type": "BtnClickChange", "fields": {
              "scaleAnim": true, "clickDownScale": [0.9, 0.9, 0.9], "interactable": true,
              "onClickHandlers": [{"target": {"ref": 1}, "handler": "OnReplay"}]}}]}]}]},
     {"name": "Daily", "id": 5, "active": false, "rectTransform": {},
      "components": [{"type": "PopupDailyReward", "fields": {
        "listCoinReward": [1, 2, 3, 4, 5, 6, 7], "colorClaimed": [0.1, 0.2, 0.3, 1],
        "specialDayCoin": {"ref": 3}}}]},
     {"name": "LevelText", "id": 6, "rectTransform": {}},
     {"name": "Shade", "rectTransform": {}, "components": [
       {"type": "HollowOutMask", "fields": {"inner_trans": {"ref": 6}, "realtimeRefresh": true,
                                             "color": [0, 0, 0, 0.5]}}]},
     {"name": "Sound", "components": [
       {"type": "AudioSource"},
       {"type": "SoundManager", "fields": {"audioSource": {"ref": 7}}}], "id": 7}]}]})";

// The types have to be registered before the load, because the file names its components and
// fields only by text.
TEST(ScreensTypes, ScreenFilesSetTheFieldsAndBindButtonsToTapHandlersByName) {
    testing_support::TempAssetTree tree;
    tree.Write("Screens/Hud.json", hudFile);
    engine::World world(engine::WorldConfig{tree.Root()});
    game::RegisterScreensTypes(world.Assets().Reflection());
    // The sink is made before the load so that errors from reading the file and from instantiating
    // it both land in it. A field that fails to decode then shows up with its message, not just as
    // a wrong value further down.
    engine::MemoryLogSink log;
    auto source = world.Assets().Load<const engine::ObjectTemplate>("Screens/Hud");
    ASSERT_TRUE(source);
    engine::Object& hud = world.Instantiate(*source);
    for (const engine::LogLine& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

    auto* ui = hud.GetComponent<game::ManagerUI>();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->upgradePrice, 450);
    EXPECT_FLOAT_EQ(ui->secondUpgradeStep, 0.3f);
    EXPECT_FLOAT_EQ(ui->secondUpgradeStep_through, 0.15f);
    // The file refers to object 2, but the field holds a Text, so the reference has to resolve to
    // that component on the object.
    EXPECT_EQ(ui->textCoinCount, hud.GetTransform().Find("Coins")->Owner().GetComponent<engine::Text>());

    engine::Object& win = *ui->popupWin;
    auto* popup = win.GetComponent<game::PopupAnimation>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->animationType, game::PopupAnimationType::moveDown);
    EXPECT_FLOAT_EQ(popup->showDelay, 0.5f);
    EXPECT_TRUE(popup->delayInitOnly && popup->destroyOnHide);
    EXPECT_FLOAT_EQ(popup->backgroundEndAlpha, 0.7f);
    EXPECT_FLOAT_EQ(popup->showDuration, 3);

    // The popup is inactive in the file, so the search needs true to look into inactive objects.
    // The shade and the sound object below are active and are found without it.
    auto* next = win.GetComponentInChildren<game::BtnClickChange>(true);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->scaleAnim);
    EXPECT_EQ(next->clickDownScale, glm::vec3(0.9f));
    EXPECT_TRUE(next->RunsHandler("OnReplay"));

    auto* daily = hud.GetComponentInChildren<game::PopupDailyReward>(true);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->listCoinReward, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(daily->colorClaimed, glm::vec4(0.1f, 0.2f, 0.3f, 1));
    // The reference to id 3 stays a plain object here, and it is the same win popup that the HUD's
    // popupWin points to.
    EXPECT_EQ(daily->specialDayCoin, &win);

    auto* shade = hud.GetComponentInChildren<game::HollowOutMask>();
    ASSERT_TRUE(shade);
    EXPECT_TRUE(shade->realtimeRefresh);
    EXPECT_EQ(shade->Color(), glm::vec4(0, 0, 0, 0.5f));
    EXPECT_TRUE(shade->inner_trans);

    auto* sound = hud.GetComponentInChildren<game::SoundManager>();
    ASSERT_TRUE(sound);
    // The sound object refers to itself by id 7, and that id is written after its components, so
    // the reference can't depend on the order of keys in the file.
    EXPECT_TRUE(sound->audioSource);

    // The bound handler runs on the HUD: a replay hides nothing and asks for a reload, which has no
    // scene to reload here.
    ui->levelText->SetActive(false);
    // The button sits inside the popup, so the popup is activated before the click. The two frames
    // cover about 0.517 s, which is longer than the popup's showDelay of 0.5 s.
    win.SetActive(true);
    world.Frame(1.0 / 60);
    world.Frame(0.5);
    EXPECT_TRUE(next->Click());
    EXPECT_TRUE(ui->levelText->ActiveSelf()) << "OnReplay showed the level caption";
}

}  // namespace
