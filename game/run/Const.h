#pragma once

namespace game {

/// Values several parts of the game share.
struct Const {
    /// Track speed in units per second; a level's track time is its length divided by it.
    static constexpr float playerMovingSpeed = 7.0f;
    static constexpr const char* animationParamNameIsFall = "isFallDown";
    static constexpr const char* animationParamNameIsWin = "isWin";
    static constexpr const char* animationParamNameIsStart = "isStart";
    /// True while the runner rises; only the figure's pose reads it.
    static constexpr const char* animationParamNameIsClimb = "isClimb";
    /// Seconds of a popup's show or hide animation.
    static constexpr float popupAnimationDuration = 0.3f;
};

}  // namespace game
