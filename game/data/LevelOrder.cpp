/*
 * Two parallel tables share one index, position - 1, so an entry inserted, removed or moved in one
 * needs the same change in the other.
 */
#include "game/data/LevelOrder.h"

namespace game {

const std::vector<std::string>& LevelOrder::MapNames() {
    // Entries are map names, not positions: position 12 reads index 11, which is map "1" here and
    // 2.0 stairs per block in StairSteps.
    static const std::vector<std::string> names{"31", "32", "33", "34", "35", "36", "37", "38", "39",
                                                "40", "11", "1",  "12", "2",  "21", "13", "3",  "14",
                                                "4",  "22", "15", "5",  "16", "6",  "23", "17", "7",
                                                "18", "8",  "24", "19", "9",  "20", "10", "25", "26"};
    return names;
}

const std::vector<float>& LevelOrder::StairSteps() {
    static const std::vector<float> steps{1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                                          1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f, 2.0f, 1.5f,
                                          2.0f, 1.5f, 1.5f, 2.0f, 2.0f, 2.0f, 1.5f, 1.5f, 2.0f,
                                          1.5f, 2.0f, 1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f};
    return steps;
}

}  // namespace game
