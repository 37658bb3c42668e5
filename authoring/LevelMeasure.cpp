/*
 * Loads one level into a scratch copy and derives its figures from a survey of it. The survey
 * feeds the stair budget, and both feed the difficulty, so the steps depend on their order. The
 * level order supplies the stair step; a map outside it keeps the defaults.
 */
#include "authoring/LevelMeasure.h"

#include "authoring/ScratchLevel.h"
#include "authoring/StaircaseCheck.h"
#include "game/data/LevelOrder.h"
#include "game/data/PowerUps.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"

namespace authoring {

std::vector<int> PositionsOf(const std::string& map) {
    std::vector<int> positions;
    const auto& names = game::LevelOrder::MapNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == map) positions.push_back(static_cast<int>(i) + 1);
    return positions;
}

bool LevelFileExists(const std::filesystem::path& assetsRoot, const std::string& map) {
    // Takes the overload that does not throw: a path that cannot be examined counts as no file.
    std::error_code failed;
    return std::filesystem::is_regular_file(assetsRoot / (game::LevelManager::LEVEL_PATH + map + ".json"),
                                            failed);
}

std::optional<LevelMeasure> MeasureLevel(const std::filesystem::path& assetsRoot, const std::string& map,
                                         std::string& error) {
    std::unique_ptr<ScratchLevel> scratch = ScratchLevel::Load(assetsRoot, map, error);
    if (!scratch) return std::nullopt;
    LevelMeasure m;
    m.map = map;
    m.positions = PositionsOf(map);
    if (!m.positions.empty()) {
        // Positions count from 1 and the table from 0, so position 3 reads entry 2.
        std::size_t first = static_cast<std::size_t>(m.positions.front() - 1);
        m.stairStep = game::LevelOrder::StairSteps()[first];
        // Played from a fresh store, position 1 is the player's shown level "1".
        if (m.positions.front() == 1) m.startStairs = game::Level::firstLevelStairs;
    }
    m.survey = SurveyLevel(scratch->Level());
    // The through power-up's default duration is the one the budget reckons with.
    m.budget = BudgetStairs(m.survey, m.stairStep, m.startStairs,
                            game::PowerUpOf(game::PowerUpKind::through).defaultDuration);
    m.difficulty = ScoreDifficulty(m.survey, m.budget, m.startStairs);
    m.staircaseProblems = StaircaseProblems(m.survey);
    return m;
}

}  // namespace authoring
