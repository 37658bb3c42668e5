/*
 * Writes events as JSON lines: those passed to Add and the log lines that a sink routes through
 * Add. With an empty path or a file that cannot be opened, no sink is added and Add returns at
 * once, so callers need no check.
 */
#include "app/EventLog.h"

#include "engine/core/World.h"

namespace app {

namespace {

const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info:
            return "info";
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

EventLog::EventLog(const engine::World& w, const std::filesystem::path& file) : world(w) {
    if (file.empty()) return;
    out.open(file, std::ios::out | std::ios::trunc);
    if (!out) {
        engine::Log::Error("Cannot write the event log {}", file.string());
        return;
    }
    sink = engine::Log::AddSink([this](const engine::LogLine& line) {
        Add("log", {{"level", LevelName(line.level)}, {"text", line.text}});
    });
}

EventLog::~EventLog() {
    // The sink's lambda holds `this`, so it must go before the object does. 0 means that none was
    // added.
    if (sink) engine::Log::RemoveSink(sink);
}

void EventLog::Add(std::string_view kind, nlohmann::json fields) {
    if (!out.is_open()) return;
    const engine::Time& time = world.GetTime();
    nlohmann::json line = {{"frame", time.frameCount}, {"t", time.unscaledTime}, {"kind", kind}};
    // Equal keys are overwritten: a field named "t" would replace the time stamp.
    line.update(fields);
    // Replace invalid UTF-8 rather than throw: log text may carry bytes from outside.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}

}  // namespace app
