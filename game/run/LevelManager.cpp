/*
 * Turns the saved position into a loaded level and reports on it. Awake runs SetupLevel, which
 * looks the position up in two parallel tables through TryLoadPosition and creates the map in
 * LoadMap. LoadMap records the shown number and map name, and the rating check, daily check and
 * event methods read them afterwards, so loading has to come first. The Change methods replace the
 * tables, prices and rewards from outside.
 */
#include "game/run/LevelManager.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <string>

#include "channel/SDKManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/LocalDate.h"
#include "engine/store/Prefs.h"
#include "game/data/GameData.h"
#include "game/progress/LevelResult.h"
#include "game/progress/PopupDailyReward.h"
#include "game/progress/ShopItem.h"
#include "game/run/Level.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"

namespace game {

namespace {

void WritePrices(const std::vector<engine::Ref<ShopItem>>& cells, const std::vector<int>& prices) {
    // The shorter list sets the limit: with 3 prices and 5 cells, cells 3 and 4 keep their price.
    // A null cell still uses up its index, so later prices stay with their own cells.
    for (std::size_t i = 0; i < cells.size() && i < prices.size(); ++i)
        if (cells[i]) cells[i]->price = prices[i];
}

}  // namespace

void LevelManager::Awake() {
    instance = this;
    SetupLevel();
}

void LevelManager::Start() {
    Invoke("LogEventLoadLevel", 0.5f, [this] { LogEventLoadLevel(); });
    CheckRateShow();
    // The daily check starts at shown level 4; a name that is not a number counts as 0 and skips
    // it.
    if (CurrentLevelNumber().value_or(0) > 3) CheckDaily();
    channel::SDKManager::Instance(GetWorld()).ShowBanner("0");
}

std::optional<int> LevelManager::CurrentLevelNumber() const {
    int value = 0;
    auto [end, error] =
        std::from_chars(currentLevelName.data(), currentLevelName.data() + currentLevelName.size(), value);
    // from_chars stops at the first character that is not a digit, so the end test is what rejects
    // "12a"; an empty text already fails with an error code.
    if (error != std::errc() || end != currentLevelName.data() + currentLevelName.size()) return std::nullopt;
    return value;
}

void LevelManager::SetupLevel() {
    if (isMapGenerating) return;
    // Runs before the position is read, so that any change it makes to the saved position counts
    // for this load.
    LevelResult::MoveOnFromSavedWin();
    int p = GameData::level();
    if (TryLoadPosition(p)) return;
    // The position just past the order is how the order wraps; any other failure is a fault.
    if (p == static_cast<int>(sortLevelConfig.size()) + 1)
        engine::Log::Info("LevelManager: position {} is past the level order; playing position {} again", p,
                          fallbackLevel);
    else
        engine::Log::Error("LevelManager: level position {} cannot be loaded; playing position {}", p,
                           fallbackLevel);
    // Saving the fallback makes the next scene load start from it too, instead of failing on the
    // old position again.
    GameData::level(fallbackLevel);
    p = GameData::level();
    if (!TryLoadPosition(p))
        engine::Log::Error("LevelManager: the fallback position {} cannot be loaded either", p);
}

bool LevelManager::TryLoadPosition(int p) {
    if (p < 1) return false;
    // Positions count from 1, so position 6 uses element 5. Both tables must reach that element,
    // otherwise the position counts as not loadable.
    auto index = static_cast<std::size_t>(p - 1);
    if (index >= sortLevelConfig.size() || index >= sortLevelsStairStepConfig.size()) return false;
    // Must be set before LoadMap, which copies it into the new level.
    currentLevelStairStep = sortLevelsStairStepConfig[index];
    if (!LoadMap(sortLevelConfig[index])) return false;
    // The next position's file is read while this level is played.
    if (index + 1 < sortLevelConfig.size())
        GetWorld().Assets().ReadAhead<const engine::ObjectTemplate>(LEVEL_PATH + sortLevelConfig[index + 1]);
    return true;
}

bool LevelManager::LoadMap(const std::string& level) {
    std::string path = LEVEL_PATH + level;
    auto source = GetWorld().Assets().Load<const engine::ObjectTemplate>(path);
    if (!source || source->Nodes().empty()) {
        engine::Log::Error("LevelManager: no level at {}", path);
        return false;
    }
    engine::Object& created = GetWorld().Instantiate(*source);
    // Overrides the step stored in the level asset with the one from the table.
    if (auto* component = created.GetComponent<Level>()) component->stairStep = currentLevelStairStep;
    currentMapName = level;
    // The shown number comes from its own saved value, not from the position, so the two can
    // differ. Both names are written only on success; a failed load leaves them as they were.
    currentLevelName = std::to_string(GameData::levelText());
    return true;
}

void LevelManager::CheckRateShow() {
    // Equality limits this to one shown number, 3 by default, and the saved flag keeps a replay of
    // that level from passing the test again.
    if (currentLevelName == std::to_string(showRateLevel) && !GameData::rateShowed() && !GameData::rateted())
        GameData::rateShowed(true);
}

void LevelManager::CheckDaily() {
    if (GameData::dayCount() > 6) return;
    std::string today = GetTodayString();
    // The day text is only compared for equality, so a second scene load on the same day ends
    // here.
    if (today == GameData::lastDate()) return;
    // The day of the offer and the level count it starts are saved together.
    engine::Prefs::Transaction offer;
    GameData::lastDate(today);
    if (objPopupDaily) objPopupDaily->SetActive(true);
    channel::SDKManager::Instance(GetWorld()).ShowBigNative();
    // One less than the current level, so that this level counts as the day's first: an offer at
    // shown level 8 stores 7.
    GameData::lastDayLevel(CurrentLevelNumber().value_or(0) - 1);
}

std::string LevelManager::GetTodayString() {
    engine::LocalDate today = engine::LocalDate::Today();
    return fmt::format("{}{}{}", today.year, today.month, today.day);
}

void LevelManager::LogLevelPerDay(int currentLevel) {
    try {
        // With 7 stored, finishing level 8 gives 1 and sends nothing; finishing level 12 gives 5
        // and sends the event. Widening to 64 bits first keeps the subtraction from overflowing
        // int.
        std::int64_t n = std::int64_t{currentLevel} - GameData::lastDayLevel();
        if (n < 1 || n > 99 || n % 5 != 0) return;
        if (auto events = services::ZS_GameService::Events())
            events->LogEvent("completed_level_perday_" + std::to_string(n), "current_level", currentLevelName,
                             "current_map", currentMapName);
    } catch (const std::exception&) {
        // The per-day report is best effort; a failure must not disturb the level change.
    }
}

void LevelManager::LogEventButton(const std::string& eventName) {
    // Events() may yield nothing; the event is then dropped silently, as in the other event
    // methods here.
    if (auto events = services::ZS_GameService::Events()) events->LogEvent(eventName);
}

void LevelManager::LogEventStartLevel() {
    if (auto events = services::ZS_GameService::Events())
        events->LogEvent("level_start", "level_name", currentLevelName, "map_name", currentMapName);
}

void LevelManager::LogEventLoadLevel() {
    if (auto events = services::ZS_GameService::Events())
        events->LogEvent("level_load", "level_name", currentLevelName, "map_name", currentMapName);
}

void LevelManager::ChangeConfigs(std::vector<std::string> levelConfig,
                                 std::vector<float> levelsStairStepConfig) {
    // Element i of both tables describes the same position, so they are replaced together. The
    // level already loaded keeps the step it was given.
    sortLevelConfig = std::move(levelConfig);
    sortLevelsStairStepConfig = std::move(levelsStairStepConfig);
}

void LevelManager::ChangeShopPrices(std::vector<int> shopCharacter, std::vector<int> shopBackground) {
    shopPriceCharacter = std::move(shopCharacter);
    shopPriceBackground = std::move(shopBackground);
    // The parameters have been moved from by now, so the prices are read from the members.
    WritePrices(characterShopButtons, shopPriceCharacter);
    WritePrices(backgroundShopButtons, shopPriceBackground);
    engine::Log::Info("ChangeShopPrices");
}

void LevelManager::ChangeDailyCoinRewards(std::vector<int> coinRewards) {
    if (!objPopupDaily) return;
    if (auto* popup = objPopupDaily->GetComponent<PopupDailyReward>())
        popup->SetListCoinReward(std::move(coinRewards));
}

void LevelManager::Reflect(engine::TypeBuilder<LevelManager>& type) {
    type.Field("sortLevelConfig", &LevelManager::sortLevelConfig)
        .Field("sortLevelsStairStepConfig", &LevelManager::sortLevelsStairStepConfig)
        .Field("shopPriceCharacter", &LevelManager::shopPriceCharacter)
        .Field("shopPriceBackground", &LevelManager::shopPriceBackground)
        .Field("characterShopButtons", &LevelManager::characterShopButtons)
        .Field("backgroundShopButtons", &LevelManager::backgroundShopButtons)
        .Field("objPopupRate", &LevelManager::objPopupRate)
        .Field("objButtonRate", &LevelManager::objButtonRate)
        .Field("objPopupDaily", &LevelManager::objPopupDaily)
        .Field("isMapGenerating", &LevelManager::isMapGenerating)
        .Field("showRateLevel", &LevelManager::showRateLevel);
}

}  // namespace game
