#include "game/progress/PopupDailyReward.h"

#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupAnimation.h"

namespace game {

namespace {

constexpr int skinTab = 0;
constexpr glm::vec4 white{1, 1, 1, 1};

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetActive(engine::Object* object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void PopupDailyReward::Start() {
    // Shown in the frame its scene is replaced (the win of shown level 3 does that), the popup never
    // gets a frame on screen: no step is painted or taken.
    if (GetWorld().Scenes().LoadPending()) return;
    RefreshView();
}

void PopupDailyReward::RefreshView() {
    dayCount = GameData::dayCount();
    bool skinOwned = GameData::IsShopItemUnlocked(skinTab, rewardSkinId);
    std::size_t today = dayCount < 0 ? 0 : std::size_t(dayCount);
    std::size_t last = listImageDay.empty() ? 0 : listImageDay.size() - 1;
    for (std::size_t i = 0; i < listImageDay.size(); ++i) {
        // Until the skin is owned, the last cell keeps the character picture of its layout.
        if (i > today && i == last && !skinOwned) continue;
        bool isToday = i == today;
        if (engine::Image* image = At(listImageDay, i)) {
            image->SetColor(i < today ? colorClaimed : white);
            image->SetSprite(isToday ? spriteCurrentDay : spriteDefaultDay);
        }
        SetActive(At(listGlowImage, i), isToday);
        SetActive(At(listCheckImage, i), i < today);
    }
    // The last step pays coins once the skin is owned: its cell shows coins whenever it is painted.
    if (skinOwned) {
        SetActive(specialDayCoin.Get(), true);
        SetActive(specialDayCharacter.Get(), false);
    }
    GameData::dayCount(GameData::dayCount() + 1);
}

void PopupDailyReward::SetListCoinReward(std::vector<std::int32_t> listCoins) {
    listCoinReward = std::move(listCoins);
    RefreshTextRewards();
}

void PopupDailyReward::RefreshTextRewards() {
    for (std::size_t i = 0; i < listTextCoinRewards.size() && i < listCoinReward.size(); ++i)
        if (engine::Text* text = At(listTextCoinRewards, i)) text->text = std::to_string(listCoinReward[i]);
}

void PopupDailyReward::OnClaimTapped() {
    auto* popup = GetComponent<PopupAnimation>();
    // One reward per opening. A tap during the show animation cannot hide the popup, so a later tap
    // still closes it, without paying again.
    if (claimed) {
        if (popup) popup->OnHide();
        return;
    }
    claimed = true;
    // The skin of the last step is unlocked and put in use together.
    engine::Prefs::Transaction claim;
    std::size_t day = dayCount < 0 ? 0 : std::size_t(dayCount);
    auto* hud = ManagerUI::instance.Get();
    if (dayCount <= 5 || GameData::IsShopItemUnlocked(skinTab, rewardSkinId)) {
        if (hud && day < listCoinReward.size()) hud->OnShowCoinReward(listCoinReward[day]);
    } else {
        GameData::SetUnlockShopItem(skinTab, rewardSkinId);
        GameData::usedSkinId(rewardSkinId);
        // The level is rebuilt with the new skin once the popup has hidden.
        engine::World& world = GetWorld();
        if (popup)
            popup->onAnimationCompleted = [&world](bool shown) {
                if (!shown) world.Scenes().ReloadScene();
            };
        else
            world.Scenes().ReloadScene();
    }
    if (popup) popup->OnHide();
    channel::SDKManager& sdk = channel::SDKManager::Instance(GetWorld());
    sdk.HideBigNative();
    sdk.ShowInters();
}

void PopupDailyReward::Reflect(engine::TypeBuilder<PopupDailyReward>& type) {
    type.Field("listImageDay", &PopupDailyReward::listImageDay)
        .Field("listCheckImage", &PopupDailyReward::listCheckImage)
        .Field("listGlowImage", &PopupDailyReward::listGlowImage)
        .Field("listTextCoinRewards", &PopupDailyReward::listTextCoinRewards)
        .Field("spriteCurrentDay", &PopupDailyReward::spriteCurrentDay)
        .Field("spriteDefaultDay", &PopupDailyReward::spriteDefaultDay)
        .Field("colorClaimed", &PopupDailyReward::colorClaimed)
        .Field("specialDayCoin", &PopupDailyReward::specialDayCoin)
        .Field("specialDayCharacter", &PopupDailyReward::specialDayCharacter)
        .Field("listCoinReward", &PopupDailyReward::listCoinReward)
        .Handler("OnClaimTapped", &PopupDailyReward::OnClaimTapped);
}

}  // namespace game
