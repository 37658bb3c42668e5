#pragma once

#include <functional>

namespace services {

/// A callback with no arguments; an empty one is skipped.
using ZS_Action = std::function<void()>;

inline void Call(const ZS_Action& action) {
    if (action) action();
}

}  // namespace services
