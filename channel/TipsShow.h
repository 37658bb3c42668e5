#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace channel {

/// The tips box of the SDK test screens: it hides itself a while after it was shown.
class TipsShow : public engine::Component {
public:
    static constexpr float hideSeconds = 10.0f;

    /// Waits hideSeconds, then deactivates this object.
    engine::Routine waitHideTips();
};

}  // namespace channel
