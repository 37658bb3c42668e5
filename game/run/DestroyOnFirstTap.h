#pragma once

#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class PopupAnimation;

/// The tap-to-start hint of the game scene. Its control's click handler DisableHighlight starts the
/// run, closes the upgrade popup, removes the listed objects and then the hint itself. The first press
/// of the space bar does the same while nothing covers the hint (a popup above it takes the press, as
/// it takes a tap).
class DestroyOnFirstTap : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DestroyOnFirstTap>& type);

    /// The upgrade popup shown before the first tap.
    engine::Ref<PopupAnimation> popupUpgrades;
    /// Removed at the first tap.
    std::vector<engine::Ref<engine::Object>> destroyObjectsOnStart;

    /// The tap that starts the run; the hint is gone afterwards.
    void DisableHighlight();
    /// Starts the run, asks for the banner and shows the HUD's replay button.
    virtual void OnFirstTap();

    void Update() override;
};

}  // namespace game
