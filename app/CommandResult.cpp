/*
 * Turns a command's problems into error lines and an exit code; EndCommand prints through
 * FailCommand and works out its own code.
 */
#include "app/CommandResult.h"

#include "engine/core/Log.h"

namespace app {

int FailCommand(const char* command, const std::string& problem) {
    engine::Log::Error("{}: {}", command, problem);
    return 1;
}

int EndCommand(const char* command, const std::vector<std::string>& problems, bool failedEarlier) {
    for (const std::string& problem : problems) FailCommand(command, problem);
    return problems.empty() && !failedEarlier ? 0 : 1;
}

}  // namespace app
