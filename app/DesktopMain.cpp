#include <csignal>

#include "app/CommandLine.h"

// The desktop edition: every command, the window, GL, sound and font libraries linked in.
int main(int argc, char** argv) {
    // A write past a file size limit then fails with an error the store reports, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    app::CommandLine line;
    if (auto code = line.Parse(argc, argv)) return *code;
    return line.DesktopCommand().empty() ? line.RunHeadless() : line.RunDesktop();
}
