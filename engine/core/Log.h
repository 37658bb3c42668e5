#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The debug log: one entry per call, to the console and to any attached sinks. Sinks receive the
/// text as it was written; the console prints each entry as one line behind its level, its line
/// breaks shown as " | ". The whole log can be switched off (the service root does so at start-up);
/// errors raised while it is off are dropped too, as every entry is. Sinks are called on the thread
/// that logs; main thread in practice.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;
    using SinkId = int;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void SetEnabled(bool value);
    static bool Enabled();
    /// Console output on or off (sinks still receive lines).
    static void SetConsole(bool value);
    /// The console prints entries of this level and above (sinks still receive every line);
    /// `--quiet` prints errors only.
    static void SetConsoleLevel(LogLevel lowest);

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);

    static void Write(LogLevel level, std::string_view text);
};

/// Collects log lines while it lives; for tests.
class MemoryLogSink {
public:
    MemoryLogSink();
    ~MemoryLogSink();
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    Log::SinkId id;
    std::vector<LogLine> lines;
};

}  // namespace engine
