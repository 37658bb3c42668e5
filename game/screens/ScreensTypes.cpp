/*
 * Makes the screen components known to the engine's reflection under fixed names. Each class
 * describes its own fields and handlers in its static Reflect, and this list ties that description
 * to a name. A new screen component needs its own line here, placed after any type whose fields it
 * takes over.
 */
#include "game/screens/ScreensTypes.h"

#include "engine/assets/Reflection.h"
#include "game/progress/NewUpgradeManager.h"
#include "game/progress/PopupDailyReward.h"
#include "game/progress/PopupShop.h"
#include "game/progress/ShopItem.h"
#include "game/progress/UpgradeManager.h"
#include "game/screens/BtnClickChange.h"
#include "game/screens/FloatingText.h"
#include "game/screens/HideWhileShown.h"
#include "game/screens/HollowOutMask.h"
#include "game/screens/HudButton.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupAnimation.h"
#include "game/screens/PopupMoreCoin.h"
#include "game/screens/PopupRate.h"
#include "game/screens/RatePromptOnWin.h"
#include "game/screens/RotateAnimation.h"
#include "game/screens/ScaleAnimation.h"
#include "game/screens/SoundManager.h"
#include "game/screens/Splash.h"
#include "game/screens/WinStars.h"

namespace game {

void RegisterScreensTypes(engine::Reflection& types) {
    types.Register<ManagerUI>("ManagerUI");
    types.Register<WinStars>("WinStars");
    types.Register<PopupAnimation>("PopupAnimation");
    // OnHide is among its handlers, so a button can start the shrinking by name.
    types.Register<ScaleAnimation>("ScaleAnimation");
    types.Register<RotateAnimation>("RotateAnimation");
    types.Register<FloatingText>("FloatingText");
    // After engine::Button and engine::MeshGraphic, whose fields they take over.
    types.Register<BtnClickChange>("BtnClickChange");
    // Also covered by the ordering rule above: it needs its engine base type registered earlier.
    types.Register<HollowOutMask>("HollowOutMask");
    types.Register<SoundManager>("SoundManager");
    // Has no fields to fill, just the NextScene handler.
    types.Register<Splash>("Splash");
    types.Register<PopupDailyReward>("PopupDailyReward");
    // Brings the handlers OnStarTapped1 to OnStarTapped5, which the star buttons bind by name.
    types.Register<PopupRate>("PopupRate");
    types.Register<PopupMoreCoin>("PopupMoreCoin");
    // Exposes openDelay and repeatEvery, so the timing of the request can be set as data.
    types.Register<RatePromptOnWin>("RatePromptOnWin");
    types.Register<NewUpgradeManager>("NewUpgradeManager");
    types.Register<UpgradeManager>("UpgradeManager");
    types.Register<PopupShop>("PopupShop");
    types.Register<ShopItem>("ShopItem");
    types.Register<HudButton>("HudButton");
    types.Register<HideWhileShown>("HideWhileShown");
}

}  // namespace game
