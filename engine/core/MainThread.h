#pragma once

#include <thread>

namespace engine {

/// The thread it was made on: its owner's main thread.
class MainThread {
public:
    /// Whether the caller runs on that thread.
    bool IsCurrent() const { return std::this_thread::get_id() == id; }

private:
    std::thread::id id = std::this_thread::get_id();
};

}  // namespace engine
