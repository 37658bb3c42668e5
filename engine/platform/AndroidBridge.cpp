/*
 * Swaps the installed bridge pointer, returning the old one so Scope can restore it.
 */
#include "engine/platform/AndroidBridge.h"

#include <utility>

namespace engine {

AndroidBridge* AndroidBridge::Use(AndroidBridge* bridge) {
    return std::exchange(current, bridge);
}

}  // namespace engine
