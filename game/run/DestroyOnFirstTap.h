#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class PopupAnimation;

/// The tap-to-start hint of the game scene. Its control's click handler DisableHighlight starts the
/// run, closes the upgrade popup, removes the listed objects and then the hint itself.
class DestroyOnFirstTap : public engine::Component {
public:
    /// The upgrade popup shown before the first tap.
    engine::Ref<PopupAnimation> popupUpgrades;
    /// Removed at the first tap.
    std::vector<engine::Ref<engine::Object>> destroyObjectsOnStart;

    /// The tap that starts the run; the hint is gone afterwards.
    void DisableHighlight();
    /// Starts the run, asks for the banner and shows the HUD's replay button.
    virtual void OnFirstTap();
};

}  // namespace game
