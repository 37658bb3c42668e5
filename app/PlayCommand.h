#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/SimOptions.h"

namespace engine {
struct WindowOptions;
}

namespace app {

/// What `stackrise play` opens: a session as `sim` starts one (scene, stored values, date, seed, who
/// plays, event log), run in real time in a window of `size`.
struct PlayOptions {
    SimOptions run;
    /// "WIDTHxHEIGHT" in pixels; empty: portrait 540x960.
    std::string size;
};

/// "540x960" to {540, 960}; nothing for anything else (sizes from 64 to 8192).
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);
/// Takes a `--size` value into `window`; an empty value keeps its size. False when it is malformed.
bool ApplyWindowSize(std::string_view text, engine::WindowOptions& window);

/// Plays in a window with real time, sound and input until the window closes or the game's exit is
/// confirmed. Without a display it says so in one line, naming the headless commands, and starts
/// nothing (the store is not opened). Returns the process exit code.
int RunPlay(const PlayOptions& options);

}  // namespace app
