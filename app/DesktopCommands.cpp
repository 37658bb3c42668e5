#include <random>

#include "app/CommandLine.h"
#include "app/LevelPicturesCommand.h"

namespace app {

int CommandLine::RunDesktop() {
    if (draw->parsed()) return RunLevelsDraw(drawMap, drawOut);
    if (report->parsed()) return RunLevelsReport(reportOut);
    if (shot->parsed()) return RunShot(shotOptions);
    // A player's games draw differently each time; --seed repeats one.
    if (play->count("--seed") == 0) playOptions.run.seed = std::random_device{}();
    return RunPlay(playOptions);
}

}  // namespace app
