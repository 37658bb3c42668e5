#pragma once

namespace game {

/// How the end of a level is saved, so that a kill at any moment neither pays a level twice nor
/// leaves the shown level behind its position. A win saves its coins together with a mark naming
/// the won position (in the caller's transaction); moving on saves both level numbers and drops the
/// mark in one transaction; a game scene that loads while the mark still names the current position
/// (the app was killed on the win screen) moves on before it loads the level.
class LevelResult {
public:
    /// Marks the current position as won.
    static void MarkWon();
    /// Drops the mark, so that the won level is played again (a replay from the win screen).
    static void ForgetWin();
    /// Both level numbers one on and the mark dropped, all or nothing. Returns the shown number of
    /// the level left behind.
    static int MoveOn();
    /// Moves on from a win that was saved without its move. True when it did.
    static bool MoveOnFromSavedWin();
};

}  // namespace game
