#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace engine {
class World;
}

namespace app {

/// The run's event log: one JSON object per line, stamped with the frame and the unscaled clock ("t"). Lines
/// are written as they happen, so a run that dies keeps what it logged. Debug log lines are taken in too.
class EventLog {
public:
    EventLog(const engine::World& world, const std::filesystem::path& file);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    bool IsOpen() const { return out.is_open(); }
    /// Adds an event of `kind` with extra fields.
    void Add(std::string_view kind, nlohmann::json fields = nlohmann::json::object());

private:
    const engine::World& world;
    std::ofstream out;
    engine::Log::SinkId sink = 0;
};

}  // namespace app
