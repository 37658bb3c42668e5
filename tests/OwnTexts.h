#pragma once

#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace testing_support {

/// A text the screens show that no rule of the game writes: titles, buttons and labels of the
/// layout, each in Chinese first and then in English.
struct OwnText {
    int scene;  // build index
    const char* path;
    const char* text;
};

inline const std::vector<OwnText>& OwnTexts() {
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
    };
    return texts;
}

/// The text at `path` of the loaded scene, inactive objects included; null when there is none.
inline engine::Text* TextAt(engine::World& world, const std::string& path) {
    for (engine::Object* object : world.Objects())
        if (app::PathOf(object->GetTransform()) == path) return object->GetComponent<engine::Text>();
    return nullptr;
}

}  // namespace testing_support
