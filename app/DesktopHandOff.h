#pragma once

#include <filesystem>
#include <string>

namespace app {

/// The desktop edition: the binary beside the running one that links the window, GL, sound, video
/// and font libraries. The headless binary never loads them, so that `sim` and the level tools start
/// quickly. Empty when the running binary's folder cannot be read.
std::filesystem::path DesktopEdition();

/// Runs `argv` in the desktop edition, which takes this process's place. When it is missing or cannot
/// start, writes one line, "<command>: ...", and returns 1.
int HandToDesktop(const std::string& command, char** argv);

}  // namespace app
