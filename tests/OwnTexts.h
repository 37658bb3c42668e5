/*
 * Lists the fixed texts of the screens together with where each one stands, and gives tests the
 * means to find them in a running world. One table covers scenes known by build index, the other
 * scenes known by name. A test loads a scene, calls OpenTemplatePopups if it wants the update
 * popup's rows as well, and passes a row's path to TextAt to get the live text for comparison with
 * the row. The tables are plain data and do not touch the world themselves.
 */
#pragma once

#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "services/CheckUpdateController.h"

namespace testing_support {

/// A text the screens show that no rule of the game writes: titles, buttons and labels of the
/// layout, each in Chinese first and then in English.
struct OwnText {
    // The path alone does not identify a row: the GDPR accept label has the same path in scenes 0
    // and 1 and is listed once for each.
    int scene;  // build index
    // Object names joined by '/', spelled exactly as app::PathOf builds them, because TextAt
    // compares whole strings. Renaming or moving an object in the layout means changing its row
    // here too.
    const char* path;
    // Holds the separator between the two languages as well, which is a space in some rows and a
    // line break in others. "重玩\nReplay" and "重玩 Replay" are therefore different texts.
    const char* text;
};

// Rows are filled in by position as scene, path, text, so the order of the fields in OwnText must
// stay as it is. Repeated layout parts have one row per copy, such as the Use label of three
// character cells and four background cells; a new cell needs a new row.
inline const std::vector<OwnText>& OwnTexts() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. Because the function is inline, the test files that include this header share one
    // table.
    static const std::vector<OwnText> texts = {
        {0, "Canvas/Subtitle", "按住屏幕 一路向上 Hold to climb"},
        {0, "Canvas/Status", "正在登录… Signing in…"},
        {0, "ZS_GameService/GDPR/Panel/Accept/Label", "我同意 I agree"},
        {1, "ZS_GameService/GDPR/Panel/Accept/Label", "我同意 I agree"},
        {1, "HUD/PopupWin/Content/Header/Title", "恭喜过关! Level complete!"},
        {1, "HUD/PopupWin/Content/GetX3/Text", "三倍领取\nTriple coins"},
        {1, "HUD/PopupWin/Content/Next/Text", "下一关\nNext level"},
        {1, "HUD/PopupLose/Content/Header/Title", "挑战失败 Level failed"},
        {1, "HUD/PopupLose/Content/Message", "楼梯用完了! Out of stairs!"},
        {1, "HUD/PopupLose/Content/Skip/Text", "跳过本关\nSkip level"},
        {1, "HUD/PopupLose/Content/Replay/Text", "重玩\nReplay"},
        {1, "HUD/PopupLose/Content/Upgrade/Title", "升级穿墙 +0.1s Longer through"},
        {1, "HUD/PopupLose/Content/Upgrade/Offer/Text", "视频\nVideo"},
        {1, "HUD/PopupUpgrades/Content/Upgrade_magnet/Buy/Ads/Text", "视频\nVideo"},
        {1, "HUD/PopupUpgrades/Content/Upgrade_x2/Buy/Ads/Text", "视频\nVideo"},
        {1, "HUD/PopupUpgrades/Content/Upgrade_through/Buy/Ads/Text", "视频\nVideo"},
        {1, "HUD/PopupDaily/Content/Header/Title", "每日奖励 Daily reward"},
        {1, "HUD/PopupDaily/Content/Week1/Day1/Day", "第1天 Day 1"},
        {1, "HUD/PopupDaily/Content/Week1/Day2/Day", "第2天 Day 2"},
        {1, "HUD/PopupDaily/Content/Week1/Day3/Day", "第3天 Day 3"},
        {1, "HUD/PopupDaily/Content/Week1/Day4/Day", "第4天 Day 4"},
        {1, "HUD/PopupDaily/Content/Week2/Day5/Day", "第5天 Day 5"},
        {1, "HUD/PopupDaily/Content/Week2/Day6/Day", "第6天 Day 6"},
        {1, "HUD/PopupDaily/Content/Week2/Day7/Day", "第7天 Day 7"},
        {1, "HUD/PopupDaily/Content/Week1/Day1/Glow/Text", "今天 Today"},
        {1, "HUD/PopupDaily/Content/Week2/Day7/Glow/Text", "今天 Today"},
        {1, "HUD/PopupDaily/Content/Week2/Day7/Character/Name", "新角色\nNew skin"},
        {1, "HUD/PopupDaily/Content/Claim/Text", "领取\nClaim"},
        {1, "HUD/MoreCoin/Caption", "更多金币\nMore coins"},
        {1, "HUD/PopupRate/Content/Header/Title", "给我们评分 Rate us"},
        {1, "HUD/PopupRate/Content/Message", "喜欢这个游戏吗? Enjoying the game?"},
        {1, "HUD/PopupRate/Content/Hint", "点亮星星 Tap the stars"},
        {1, "HUD/PopupRate/Content/Submit/Text", "提交 Submit"},
        {1, "HUD/PopupMoreCoin/Content/Header/Title", "更多金币 More coins"},
        {1, "HUD/PopupMoreCoin/Content/Video/Text", "看视频\nWatch video"},
        {1, "HUD/ShopButton/Caption", "商店 Shop"},
        {1, "HUD/MoreGames/Caption", "更多游戏\nMore games"},
        {1, "HUD/PopupCross/Content/Header/Title", "更多游戏 More games"},
        {1, "HUD/PopupCross/Content/Store/Text", "去商店 Store"},
        {1, "HUD/PopupShop/Content/TabCharacters/Text", "角色 Characters"},
        {1, "HUD/PopupShop/Content/TabBackgrounds/Text", "背景 Backgrounds"},
        {1, "HUD/PopupShop/Content/Characters/Cell1/Selected/Use/Text", "使用 Use"},
        {1, "HUD/PopupShop/Content/Characters/Cell2/Selected/Use/Text", "使用 Use"},
        {1, "HUD/PopupShop/Content/Characters/Cell3/Selected/Use/Text", "使用 Use"},
        {1, "HUD/PopupShop/Content/Backgrounds/Cell1/Selected/Use/Text", "使用 Use"},
        {1, "HUD/PopupShop/Content/Backgrounds/Cell2/Selected/Use/Text", "使用 Use"},
        {1, "HUD/PopupShop/Content/Backgrounds/Cell3/Selected/Use/Text", "使用 Use"},
        {1, "HUD/PopupShop/Content/Backgrounds/Cell4/Selected/Use/Text", "使用 Use"},
        {1, "ADManager/AdCanvas/Banner/Content/Text", "横幅广告 Banner ad"},
        {1, "ADManager/AdCanvas/Inter/Content/Text", "插屏广告\nInterstitial"},
        {1, "ADManager/AdCanvas/Video/Content/Text", "激励视频\nRewarded video"},
        {1, "ADManager/AdCanvas/BigNative/Content/Text", "原生广告\nNative ad"},
        {1, "UpdateNotice/UpdateMessage/Content/Notice", "发现新版本 A new version is out"},
        {1, "UpdateNotice/UpdateMessage/Content/Update/Text", "立即更新 Update"},
    };
    return texts;
}

/// Opens what only a template makes, the update popup, so that its texts are in the loaded scene too.
inline void OpenTemplatePopups() {
    // Does nothing when no controller is registered, so the scene that brings one must be loaded
    // before this call. Otherwise the rows under UpdateNotice/UpdateMessage may have no object to
    // match. The notice is passed as JSON text, the form CheckUpdate takes, and the raw string
    // keeps its quotes readable.
    if (auto* check = services::CheckUpdateController::instance.Get())
        check->CheckUpdate(R"({"messageId": 1, "allowToClose": true, "targetVersion": "99.0"})");
}

/// The own texts of the scenes that load by name (the channel SDK test screens).
struct NamedSceneText {
    // Told apart by name because paths repeat between these scenes: "TestCanvas/Title/Text" occurs
    // in main, ExampleAD and SDKTest, with a different title in each.
    const char* scene;
    const char* path;
    // Follows the same convention as OwnText::text, including the exact space or line break
    // between the languages.
    const char* text;
};

// Kept apart from OwnTexts because its rows carry a scene name where the others carry a build
// index. Within one scene a path occurs once, so scene and path together pick out a single row.
inline const std::vector<NamedSceneText>& NamedSceneTexts() {
    // Created once on first use, like the table in OwnTexts, and shared by reference. The pointers
    // in the rows refer to string literals, so nothing has to be freed.
    static const std::vector<NamedSceneText> texts = {
        {"main", "TestCanvas/Title/Text", "测试主页 SDK tests"},
        {"main", "TestCanvas/Login/Text", "登录 Login"},
        {"main", "TestCanvas/GoToADPanel/Text", "广告页 Ad page"},
        {"main", "TestCanvas/Exit/Text", "退出 Exit"},
        {"main", "TestCanvas/ShowBanner/Text", "显示横幅 Show banner"},
        {"main", "TestCanvas/ShowInters/Text", "显示插屏 Show interstitial"},
        {"main", "TestCanvas/ShowRewardVideo/Text", "激励视频 Rewarded video"},
        {"main", "TestCanvas/BackMainPanel/Text", "返回主页 Back to main"},
        {"main", "TestCanvas/Results/Tips/Caption", "结果 Results"},
        {"ExampleAD", "TestCanvas/Title/Text", "广告示例 Ad example"},
        {"ExampleAD", "TestCanvas/ShowBanner/Text", "显示横幅 Show banner"},
        {"ExampleAD", "TestCanvas/ShowInters/Text", "显示插屏 Show interstitial"},
        {"ExampleAD", "TestCanvas/ShowRewardVideo/Text", "激励视频 Rewarded video"},
        {"ExampleAD", "TestCanvas/BackMainPanel/Text", "返回主页 Back to main"},
        {"ExampleAD", "TestCanvas/Results/Tips/Caption", "结果 Results"},
        {"SDKTest", "TestCanvas/Title/Text", "渠道测试 Channel SDK tests"},
        {"SDKTest", "TestCanvas/LoginTab/Text", "登录 Login"},
        {"SDKTest", "TestCanvas/AdsTab/Text", "广告 Ads"},
        {"SDKTest", "TestCanvas/OtherTab/Text", "其他 Others"},
        {"SDKTest", "TestCanvas/LoginPanel/ChosenTab/Text", "登录 Login"},
        {"SDKTest", "TestCanvas/LoginPanel/LoginButton/Text", "登录\nLog in"},
        {"SDKTest", "TestCanvas/LoginPanel/LogoutButton/Text", "登出\nLog out"},
        {"SDKTest", "TestCanvas/LoginPanel/SwitchAccountButton/Text", "切换账号\nSwitch account"},
        {"SDKTest", "TestCanvas/AdsPanel/ChosenTab/Text", "广告 Ads"},
        {"SDKTest", "TestCanvas/AdsPanel/ShowBannerAD/Text", "显示横幅\nShow banner"},
        {"SDKTest", "TestCanvas/AdsPanel/HideBannerAD/Text", "隐藏横幅\nHide banner"},
        {"SDKTest", "TestCanvas/AdsPanel/GetInterFlag/Text", "插屏可用?\nInterstitial ready?"},
        {"SDKTest", "TestCanvas/AdsPanel/ShowInterAD/Text", "显示插屏\nShow interstitial"},
        {"SDKTest", "TestCanvas/AdsPanel/GetRewardADFlag/Text", "视频可用?\nVideo ready?"},
        {"SDKTest", "TestCanvas/AdsPanel/ShowRewardAD/Text", "激励视频\nRewarded video"},
        {"SDKTest", "TestCanvas/AdsPanel/GetBigNativeAD/Text", "大图可用?\nNative ad ready?"},
        {"SDKTest", "TestCanvas/AdsPanel/ShowBigNativeAD/Text", "显示大图\nShow native ad"},
        {"SDKTest", "TestCanvas/OtherPanel/ChosenTab/Text", "其他 Others"},
        {"SDKTest", "TestCanvas/OtherPanel/getQueryGameDateURL/Text", "游戏数据地址\nGame data URL"},
        {"SDKTest", "TestCanvas/OtherPanel/setGameArchive/Text", "存档\nSave archive"},
        {"SDKTest", "TestCanvas/OtherPanel/getGameArchive/Text", "读档\nLoad archive"},
        {"SDKTest", "TestCanvas/OtherPanel/clearGameArchive/Text", "清理存档\nClear archive"},
        {"SDKTest", "TestCanvas/OtherPanel/UmCustomEvent/Text", "打点\nCustom event"},
        {"SDKTest", "TestCanvas/OtherPanel/UmCustomEvents/Text", "多参数打点\nEvent with value"},
        {"SDKTest", "TestCanvas/OtherPanel/getBlockedWords/Text", "敏感词检测\nBlocked words"},
        {"SDKTest", "TestCanvas/OtherPanel/requestChannelValue/Text", "渠道号\nChannel value"},
        {"SDKTest", "TestCanvas/ShowLoading/Text", "显示加载 Show loading"},
        {"SDKTest", "TestCanvas/HideLoading/Text", "隐藏加载 Hide loading"},
        {"SDKTest", "TestCanvas/Results/Tips/Caption", "结果 Results"},
        {"SDKTest", "TestCanvas/Loading/Panel/Text", "加载中… Loading…"},
    };
    return texts;
}

/// The text at `path` of the loaded scene, inactive objects included; null when there is none.
inline engine::Text* TextAt(engine::World& world, const std::string& path) {
    // Builds the path of one object after another until one is equal to `path`, so a lookup costs
    // a pass over the world's objects. The first match ends the search, even if a later object has
    // the same path.
    for (engine::Object* object : world.Objects())
        if (app::PathOf(object->GetTransform()) == path) return object->GetComponent<engine::Text>();
    // Reached when no object has the path, for instance when the row belongs to a scene that is
    // not loaded. Callers have to check for null before they read the text.
    return nullptr;
}

}  // namespace testing_support
