/*
 * Maps each saved value to one key and one default in the preference store, with no copy held in
 * memory, so two reads around a write can differ. Switches pass through GetBool and SetBool,
 * power-up durations through the row of their kind, and shop unlocks through a key built from tab
 * and item. Setters store what they are given without a range check, so limits are the caller's
 * task.
 */
#include "game/data/GameData.h"

#include "engine/store/Prefs.h"
#include "game/data/Keyname.h"
#include "game/data/PowerUps.h"

using engine::Prefs;

namespace game {

namespace {

// The default takes the same 1 or 0 form as a stored value, so a missing key yields it unchanged,
// while a stored 2 reads as false even where the default is true.
bool GetBool(const char* key, bool defaultValue) {
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(const char* key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

bool GameData::soundOn() {
    return GetBool(Keyname::keySound, true);
}
void GameData::soundOn(bool value) {
    // The listener runs before the store changes: inside it soundOn() still returns the old value,
    // so it has to use its argument. The check matters because calling an empty std::function
    // throws.
    if (soundListener) soundListener(value);
    SetBool(Keyname::keySound, value);
}
bool GameData::vibrateOn() {
    return GetBool(Keyname::keyVibrate, true);
}
void GameData::vibrateOn(bool value) {
    SetBool(Keyname::keyVibrate, value);
}
bool GameData::rateted() {
    return GetBool(Keyname::keyRated, false);
}
void GameData::rateted(bool value) {
    SetBool(Keyname::keyRated, value);
}
bool GameData::rateShowed() {
    return GetBool(Keyname::keyRateShowed, false);
}
void GameData::rateShowed(bool value) {
    SetBool(Keyname::keyRateShowed, value);
}
bool GameData::noAds() {
    return GetBool(Keyname::keyNoAds, false);
}
void GameData::noAds(bool value) {
    SetBool(Keyname::keyNoAds, value);
}
bool GameData::musicOn() {
    return GetBool(Keyname::keyMusic, true);
}
void GameData::musicOn(bool value) {
    SetBool(Keyname::keyMusic, value);
}

std::string GameData::lastDate() {
    return Prefs::GetString(Keyname::keyLastDate, "");
}
void GameData::lastDate(const std::string& value) {
    Prefs::SetString(Keyname::keyLastDate, value);
}
int GameData::dayCount() {
    return Prefs::GetInt(Keyname::keyDayCount, 0);
}
void GameData::dayCount(int value) {
    Prefs::SetInt(Keyname::keyDayCount, value);
}
// Starts at 1 because the level order is read at position - 1. LevelResult::MoveOn keeps counting
// past the 36 maps, so a reader must bring the position into range before indexing with it.
int GameData::level() {
    return Prefs::GetInt(Keyname::keyLevel, 1);
}
void GameData::level(int value) {
    Prefs::SetInt(Keyname::keyLevel, value);
}
int GameData::levelText() {
    return Prefs::GetInt(Keyname::keyLevelText, 1);
}
void GameData::levelText(int value) {
    Prefs::SetInt(Keyname::keyLevelText, value);
}
int GameData::lastDayLevel() {
    return Prefs::GetInt(Keyname::keyLastDayLevel, 1);
}
void GameData::lastDayLevel(int value) {
    Prefs::SetInt(Keyname::keyLastDayLevel, value);
}
int GameData::coin() {
    return Prefs::GetInt(Keyname::keyCoin, 0);
}
void GameData::coin(int value) {
    Prefs::SetInt(Keyname::keyCoin, value);
}
float GameData::powerUpDuration(PowerUpKind kind) {
    // Key and default come from the same row, so a fresh store gives 5 seconds for magnet and x2
    // and 2 seconds for through.
    const PowerUp& power = PowerUpOf(kind);
    return Prefs::GetFloat(power.durationKey, power.defaultDuration);
}
void GameData::powerUpDuration(PowerUpKind kind, float value) {
    Prefs::SetFloat(PowerUpOf(kind).durationKey, value);
}
float GameData::throughDuration() {
    return powerUpDuration(PowerUpKind::through);
}
void GameData::throughDuration(float value) {
    powerUpDuration(PowerUpKind::through, value);
}
float GameData::x2Duration() {
    return powerUpDuration(PowerUpKind::x2);
}
void GameData::x2Duration(float value) {
    powerUpDuration(PowerUpKind::x2, value);
}
float GameData::magnetDuration() {
    return powerUpDuration(PowerUpKind::magnet);
}
void GameData::magnetDuration(float value) {
    powerUpDuration(PowerUpKind::magnet, value);
}
// The default 0 lies below the first level, 1, so a fresh store names no level as logged.
int GameData::levelLogged() {
    return Prefs::GetInt(Keyname::keyLoggedLevel, 0);
}
void GameData::levelLogged(int value) {
    Prefs::SetInt(Keyname::keyLoggedLevel, value);
}
int GameData::usedSkinId() {
    return Prefs::GetInt(Keyname::keyUsedSkinId, 1);
}
void GameData::usedSkinId(int value) {
    Prefs::SetInt(Keyname::keyUsedSkinId, value);
}
int GameData::usedBackgroundId() {
    return Prefs::GetInt(Keyname::keyUsedBackgroundId, 1);
}
void GameData::usedBackgroundId(int value) {
    Prefs::SetInt(Keyname::keyUsedBackgroundId, value);
}
int GameData::selectedLevel() {
    return Prefs::GetInt(Keyname::keySelectedLevel, 1);
}
void GameData::selectedLevel(int value) {
    Prefs::SetInt(Keyname::keySelectedLevel, value);
}

std::string GameData::GetDataKeynameUnlockShopItem(int tabId, int productId) {
    // Tab 0 and item 3 give "0keyShopItemUnlocked3". The text in the middle keeps the numbers
    // apart: tab 1 with item 11 and tab 11 with item 1 get different keys. Changing the format
    // would make unlocks already saved read as locked.
    return std::to_string(tabId) + Keyname::keyShopItemUnlocked + std::to_string(productId);
}

bool GameData::IsShopItemUnlocked(int tabId, int productId) {
    return Prefs::GetInt(GetDataKeynameUnlockShopItem(tabId, productId), 0) == 1;
}

// Records ownership only. Putting the item in use is a separate write to usedSkinId or
// usedBackgroundId, which a caller can join to this one in a transaction.
void GameData::SetUnlockShopItem(int tabId, int productId) {
    Prefs::SetInt(GetDataKeynameUnlockShopItem(tabId, productId), 1);
}

}  // namespace game
