#include "game/progress/LevelResult.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/data/GameData.h"
#include "game/data/Keyname.h"

using engine::Prefs;

namespace game {

void LevelResult::MarkWon() {
    Prefs::SetInt(Keyname::keyLevelWon, GameData::level());
}

void LevelResult::ForgetWin() {
    if (Prefs::HasKey(Keyname::keyLevelWon)) Prefs::DeleteKey(Keyname::keyLevelWon);
}

int LevelResult::MoveOn() {
    Prefs::Transaction move;
    GameData::level(GameData::level() + 1);
    int shown = GameData::levelText();
    GameData::levelText(shown + 1);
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
