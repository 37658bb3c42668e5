#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// One step of the bonus staircase (tagged "end"): its coin multiplier, shown on two labels.
/// The top step's second box collider becomes a tall column, so a runner still rising above the
/// staircase is caught by it.
class EndStair : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EndStair>& type);

    engine::Ref<engine::Text> textValue;
    engine::Ref<engine::Text> textValue2;
    int value = 0;
    /// The top step.
    bool isMax = false;

    void Start() override;

    /// value := targetValue; both labels show "x<value>".
    void SetValue(int targetValue);
};

}  // namespace game
