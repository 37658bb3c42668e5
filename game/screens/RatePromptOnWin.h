#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Opens the rating popup (the level manager's objPopupRate) over the win screen it sits on, once the
/// rating request has fallen due (GameData::rateShowed) and while the game is not rated
/// (GameData::rateted). It asks on the win of the rating level (the level manager's showRateLevel)
/// and then on every `repeatEvery`-th level after it, not after every level: a player who said
/// "not now" is asked again a few levels later. The popup opens `openDelay` seconds after the win
/// screen, once that screen has shown.
class RatePromptOnWin : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RatePromptOnWin>& type);

    float openDelay = 1.0f;
    int repeatEvery = 5;

    /// Whether the win of shown level `shownLevel` asks for a rating, the request being due and
    /// unanswered, when it fell due at shown level `rateLevel`.
    bool AsksOnLevel(int shownLevel, int rateLevel) const;

    void OnEnable() override;

private:
    void OpenRatePopup();
};

}  // namespace game
