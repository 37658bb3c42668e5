#pragma once

#include <string_view>

namespace engine {

/// Where the game runs. Headless `sim` and `shot` runs are desktop runs.
enum class RuntimePlatform { Android, Desktop };

/// "android" or "desktop", as event logs and state files write it.
constexpr std::string_view PlatformName(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android ? "android" : "desktop";
}

}  // namespace engine
