/*
 * Sends each entry first to a coloured stderr logger, flattened to one line, and then unflattened
 * to the attached sinks. One state object, built on first use, serves all callers: its switches
 * are atomics, while a mutex guards the sink list. Turning the log off stops both outputs, whereas
 * the console switch and level leave the sinks alone.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
    std::atomic<LogLevel> consoleLevel{LogLevel::Info};
    std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
    Log::SinkId nextId = 1;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = std::make_shared<spdlog::logger>("stackrise",
                                                  std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("%^%L%$ %v");
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// An entry of several lines (an analytics event with its parameters) as one line of the terminal,
// so that every line there starts with its level.
std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "\r\n" pair counts as one break: the '\r' is skipped and the '\n' writes the
        // separator. Trailing spaces go first, so "a  \r\nb" becomes "a | b", and an empty line
        // between gives "a | | b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] != '\n' && text[i] != '\r') {
            line += text[i];
            continue;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        line += " | ";
    }
    return line;
}

}  // namespace

void Log::SetEnabled(bool value) {
    State().enabled = value;
}
bool Log::Enabled() {
    return State().enabled;
}
void Log::SetConsole(bool value) {
    State().console = value;
}
void Log::SetConsoleLevel(LogLevel lowest) {
    State().consoleLevel = lowest;
}

Log::SinkId Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    // Numbered under the lock, so two threads cannot get the same id; removing a sink does not
    // free its id for reuse.
    return s.nextId++;
}

void Log::RemoveSink(SinkId id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& entry) { return entry.first == id; });
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (!s.enabled) return;
    if (s.console && level >= s.consoleLevel) {
        const std::string printed = OneLine(text);
        switch (level) {
            // The text goes in as an argument of "{}", so braces inside it are printed and not
            // read as a format.
            case LogLevel::Info:
                s.logger->info("{}", printed);
                break;
            case LogLevel::Warning:
                s.logger->warn("{}", printed);
                break;
            case LogLevel::Error:
                s.logger->error("{}", printed);
                break;
        }
    }
    LogLine line{level, std::string(text)};
    // The sinks are copied under the lock and called without it, because the mutex is not
    // recursive and a sink may itself add or remove sinks. One removed meanwhile can still receive
    // this line.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        for (auto& entry : s.sinks) sinks.push_back(entry.second);
    }
    for (auto& sink : sinks) sink(line);
}

// The callback holds this, so the object must stay where it is and take its sink out in the
// destructor.
MemoryLogSink::MemoryLogSink() : id(Log::AddSink([this](const LogLine& line) { lines.push_back(line); })) {}

MemoryLogSink::~MemoryLogSink() {
    Log::RemoveSink(id);
}

bool MemoryLogSink::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace engine
