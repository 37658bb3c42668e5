#pragma once

#include <functional>
#include <string>

namespace game {

enum class PowerUpKind;

/// The game's saved progress and settings. Nothing is cached: every getter reads the store and every
/// setter writes it at once. Booleans are stored as 1 and 0 and read as true only for 1.
class GameData {
public:
    static bool soundOn();
    /// Tells the sound listener (the sound manager) first, then stores the value.
    static void soundOn(bool value);
    static bool vibrateOn();
    static void vibrateOn(bool value);
    static bool rateted();
    static void rateted(bool value);
    static bool rateShowed();
    static void rateShowed(bool value);
    static bool noAds();
    static void noAds(bool value);
    static bool musicOn();
    static void musicOn(bool value);

    /// Local date of the last daily-reward offer: year, month and day in decimal, no separators.
    static std::string lastDate();
    static void lastDate(const std::string& value);
    static int dayCount();
    static void dayCount(int value);
    /// 1-based position in the level order.
    static int level();
    static void level(int value);
    /// The level number the player sees.
    static int levelText();
    static void levelText(int value);
    static int lastDayLevel();
    static void lastDayLevel(int value);
    static int coin();
    static void coin(int value);
    /// Seconds a power-up lasts, under its row's key (PowerUps.h) with its row's default.
    static float powerUpDuration(PowerUpKind kind);
    static void powerUpDuration(PowerUpKind kind, float value);
    static float throughDuration();
    static void throughDuration(float value);
    static float x2Duration();
    static void x2Duration(float value);
    static float magnetDuration();
    static void magnetDuration(float value);
    static int levelLogged();
    static void levelLogged(int value);
    static int usedSkinId();
    static void usedSkinId(int value);
    static int usedBackgroundId();
    static void usedBackgroundId(int value);
    static int selectedLevel();
    static void selectedLevel(int value);

    /// "<tab>keyShopItemUnlocked<item>": tab 0 holds the skins, tab 1 the backgrounds.
    static std::string GetDataKeynameUnlockShopItem(int tabId, int productId);
    static bool IsShopItemUnlocked(int tabId, int productId);
    static void SetUnlockShopItem(int tabId, int productId);

    /// What a change of the sound switch is told to before it is stored (the sound manager sets it).
    static inline std::function<void(bool)> soundListener;
};

}  // namespace game
