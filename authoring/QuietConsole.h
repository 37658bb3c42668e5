#pragma once

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace authoring {

/// While it lives, the log does not write to the terminal: the authoring steps run the level's own
/// code, whose debug lines (the track's "distance: ...") are not the command's output. Its warnings
/// and errors still show at once unless the command collects them itself (`echoProblems` false).
class QuietConsole {
public:
    explicit QuietConsole(bool echoProblems)
        : sink(engine::Log::AddSink([echoProblems](const engine::LogLine& line) {
              if (echoProblems && line.level != engine::LogLevel::Info) fmt::print(stderr, "{}\n", line.text);
          })) {
        engine::Log::SetConsole(false);
    }
    ~QuietConsole() {
        engine::Log::SetConsole(true);
        engine::Log::RemoveSink(sink);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    engine::Log::SinkId sink;
};

}  // namespace authoring
