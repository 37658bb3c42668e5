#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace app {

/// The demo scene's tap handler: counts the clicks of the buttons bound to it in the saved values
/// under "demoTaps".
class DemoTapCounter : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DemoTapCounter>& type);

    void OnCounterTapped();
};

}  // namespace app
