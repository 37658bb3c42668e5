#include "game/progress/LevelResult.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/data/GameData.h"
#include "game/data/Keyname.h"

using engine::Prefs;

namespace game {

namespace {

int SaturatedNext(int value) {
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

}  // namespace

void LevelResult::MarkWon() {
    Prefs::SetInt(Keyname::keyLevelWon, GameData::level());
}

void LevelResult::ForgetWin() {
    if (Prefs::HasKey(Keyname::keyLevelWon)) Prefs::DeleteKey(Keyname::keyLevelWon);
}

int LevelResult::MoveOn() {
    Prefs::Transaction move;
    // Both stop at the top of the int range rather than wrap round to a negative level.
    GameData::level(SaturatedNext(GameData::level()));
    int shown = GameData::levelText();
    GameData::levelText(SaturatedNext(shown));
    ForgetWin();
    return shown;
}

bool LevelResult::MoveOnFromSavedWin() {
    if (!Prefs::HasKey(Keyname::keyLevelWon)) return false;
    Prefs::Transaction move;
    // A mark of another position is one the position has already left (it was set by hand).
    if (Prefs::GetInt(Keyname::keyLevelWon) != GameData::level()) {
        ForgetWin();
        return false;
    }
    int shown = MoveOn();
    engine::Log::Info("Shown level {} was won, but the game ended before it moved on; moving on", shown);
    return true;
}

}  // namespace game
