#pragma once

namespace game {

/// Store keys of the game's saved progress and settings.
struct Keyname {
    static constexpr const char* keySound = "keySound";
    static constexpr const char* keyVibrate = "keyVibrate";
    static constexpr const char* keyMusic = "keyMusic";
    static constexpr const char* keyNoAds = "keyNoAds";
    static constexpr const char* keyLevel = "keyLevel";
    static constexpr const char* keyRated = "keyRated";
    static constexpr const char* keyRateShowed = "keyRateShowed";
    static constexpr const char* keyLevelText = "keyLevelText";
    static constexpr const char* keyCoin = "keyCoin";
    static constexpr const char* keyMagnetDuration = "keyMagnetDuration";
    static constexpr const char* keyX2Duration = "keyX2Duration";
    static constexpr const char* keyThroughDuration = "keyThroughDuration";
    static constexpr const char* keyLoggedLevel = "keyLoggedLevel";
    static constexpr const char* keyUsedSkinId = "keyUsedSkinId";
    static constexpr const char* keyUsedBackgroundId = "keyUsedBackgroundId";
    static constexpr const char* keySelectedLevel = "keySelectedLevel";
    static constexpr const char* keyShopItemUnlocked = "keyShopItemUnlocked";
    static constexpr const char* keyLastDate = "keyLastDate";
    static constexpr const char* keyDayCount = "keyDayCount";
    static constexpr const char* keyLastDayLevel = "keyLastDayLevel";
    /// The position whose win is saved but not yet moved on from (absent when there is none).
    static constexpr const char* keyLevelWon = "keyLevelWon";
};

}  // namespace game
