#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/data/LevelOrder.h"

namespace game {

class ShopItem;

/// Decides which level the game scene plays and loads it. Each load of the game scene makes a new
/// one: when created it loads the level of the saved position (GameData::level) and records the
/// shown level number and the map; before its first frame it schedules the load event, runs the
/// rating and daily checks and asks for the banner.
class LevelManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelManager>& type);

    static constexpr const char* LEVEL_PATH = "Levels/Level_";
    /// Position at which a failed load starts again.
    static constexpr int fallbackLevel = 6;

    /// Element i names the map played at position i + 1.
    std::vector<std::string> sortLevelConfig = LevelOrder::MapNames();
    /// Element i is the stair step of position i + 1.
    std::vector<float> sortLevelsStairStepConfig = LevelOrder::StairSteps();
    std::vector<int> shopPriceCharacter{0, 5200, 9800};
    std::vector<int> shopPriceBackground{0, 4200, 5800, 9800};
    /// The shop's cells of each tab, in order; ChangeShopPrices writes price i into cell i.
    std::vector<engine::Ref<ShopItem>> characterShopButtons;
    std::vector<engine::Ref<ShopItem>> backgroundShopButtons;
    engine::Ref<engine::Object> objPopupRate;
    engine::Ref<engine::Object> objButtonRate;
    /// The daily reward popup.
    engine::Ref<engine::Object> objPopupDaily;
    /// The scene serves to build maps by hand: no level is loaded.
    bool isMapGenerating = false;
    /// Shown level number of the loaded level, as decimal text; "0" until a map loads.
    std::string currentLevelName = "0";
    /// Map name of the loaded level; "0" until a map loads.
    std::string currentMapName = "0";
    float currentLevelStairStep = 2.0f;
    /// Shown level number at which the rating request falls due.
    int showRateLevel = 3;

    /// The level manager of the current game scene; set when it is created.
    static inline engine::Ref<LevelManager> instance;

    void Awake() override;
    void Start() override;

    /// currentLevelName as a number; nothing for a text that is not one.
    std::optional<int> CurrentLevelNumber() const;

    /// Loads the level of the saved position, falling back once to position 6 (and saving it).
    void SetupLevel();
    /// Creates the level of map `level` ("31" loads "Levels/Level_31") and records the names.
    /// False, with an error line, when the asset is missing or cannot be created.
    bool LoadMap(const std::string& level);
    void CheckRateShow();
    /// Offers the daily reward once per local calendar day, for at most seven days.
    void CheckDaily();
    /// Today's local date as decimal year, month and day with no separators or leading zeros.
    static std::string GetTodayString();
    /// Sends "completed_level_perday_<n>" for the 5th, 10th, ... 95th level finished since the
    /// day's first; `currentLevel` is the shown number of the level just won or skipped.
    void LogLevelPerDay(int currentLevel);
    void LogEventButton(const std::string& eventName);
    void LogEventStartLevel();
    void LogEventLoadLevel();

    /// New tables for the next scene load.
    void ChangeConfigs(std::vector<std::string> levelConfig, std::vector<float> levelsStairStepConfig);
    void ChangeShowRateLevel(int rateLevel) { showRateLevel = rateLevel; }
    /// New prices, written into the shop's cells: cell i of a tab takes element i of its array. Only
    /// the cells that both the array and the list of cells cover change.
    void ChangeShopPrices(std::vector<int> shopCharacter, std::vector<int> shopBackground);
    /// Hands the daily coin rewards to the popup on objPopupDaily.
    void ChangeDailyCoinRewards(std::vector<int> coinRewards);

private:
    /// Loads position p; false when p is outside the tables or the map cannot be created.
    bool TryLoadPosition(int p);
};

}  // namespace game
