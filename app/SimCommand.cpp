/*
 * Runs a game session without a window, frame by frame, until the session says it is done, then
 * turns its outcome into an exit code.
 */
#include "app/SimCommand.h"

#include <cstdio>
#include <optional>

#include "app/CommandResult.h"
#include "app/CommitReport.h"
#include "app/RunFlags.h"
#include "app/RunSession.h"

namespace app {

int RunSim(const SimOptions& given) {
    SimOptions options = given;
    ApplyQuiet(options);
    // Gives an otherwise unbounded run an end. A replay is exempt and gets no default limit here.
    if (options.frames == 0 && options.maxSeconds == 0 && options.levels == 0 && options.replayFile.empty())
        options.frames = 600;
    std::string problem;
    auto session = RunSession::Open(options, DesktopChannelOptions::ForSim(options.rewardCode), problem);
    if (!session) return FailCommand("sim", problem);
    std::optional<CommitReport> commits;
    // Created before the first step, so the report can begin with the store's starting state.
    if (options.reportCommits) commits.emplace(session->Store(), stdout);
    const double frameTime = 1.0 / session->Options().fps;
    while (!session->Done()) {
        session->Step(frameTime);
        if (commits) commits->AfterFrame();
    }
    return EndCommand("sim", session->Finish(), session->RefusedInput());
}

}  // namespace app
