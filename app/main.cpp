#include <csignal>

#include "app/CommandLine.h"
#include "app/DesktopHandOff.h"

// The headless edition: sim and the level tools run here; play, shot and the level pictures run in
// the desktop edition beside it.
int main(int argc, char** argv) {
    // A write past a file size limit then fails with an error the store reports, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    app::CommandLine line;
    if (auto code = line.Parse(argc, argv)) return *code;
    std::string desktop = line.DesktopCommand();
    return desktop.empty() ? line.RunHeadless() : app::HandToDesktop(desktop, argv);
}
