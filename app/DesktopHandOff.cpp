/*
 * Finds the desktop binary through the link /proc/self/exe and replaces the running process with
 * it, passing the arguments on unchanged. HandToDesktop returns only on failure, so each way out
 * of it is an error line and code 1.
 */
#include "app/DesktopHandOff.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/CommandResult.h"

namespace app {

std::filesystem::path DesktopEdition() {
    std::error_code error;
    // The link names the running binary itself, whatever the working directory or the name it was
    // started by.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path() / STACKRISE_DESKTOP_EDITION;
}

int HandToDesktop(const std::string& command, char** argv) {
    std::filesystem::path edition = DesktopEdition();
    if (edition.empty())
        return FailCommand(command.c_str(), "cannot find the desktop edition: /proc/self/exe is unreadable");
    // Reaching the next line means that execv failed.
    execv(edition.c_str(), argv);
    if (errno == ENOENT)
        return FailCommand(command.c_str(),
                           fmt::format("needs the desktop edition {}, which is missing; `stackrise sim` "
                                       "runs the game headless",
                                       edition.string()));
    return FailCommand(command.c_str(), fmt::format("cannot start the desktop edition {} ({})",
                                                    edition.string(), std::strerror(errno)));
}

}  // namespace app
