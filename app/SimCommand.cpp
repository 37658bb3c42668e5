#include "app/SimCommand.h"

#include "app/RunFlags.h"
#include "app/RunSession.h"
#include "engine/core/Log.h"

namespace app {

int FailCommand(const char* command, const std::string& problem) {
    engine::Log::Error("{}: {}", command, problem);
    return 1;
}

int EndCommand(const char* command, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) FailCommand(command, problem);
    return problems.empty() ? 0 : 1;
}

int RunSim(const SimOptions& given) {
    SimOptions options = given;
    ApplyQuiet(options);
    if (options.frames == 0 && options.maxSeconds == 0 && options.levels == 0 && options.replayFile.empty())
        options.frames = 600;
    std::string problem;
    auto session = RunSession::Open(options, DesktopChannelOptions::ForSim(options.rewardCode), problem);
    if (!session) return FailCommand("sim", problem);
    const double frameTime = 1.0 / session->Options().fps;
    while (!session->Done()) session->Step(frameTime);
    return EndCommand("sim", session->Finish());
}

}  // namespace app
