#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A text message for a method of a named object, as native code sends them.
struct NativeMessage {
    std::string objectName;
    std::string method;
    std::string text;
};

/// First in, first out; Enqueue is safe from any thread, the world drains it on the main thread at
/// the start of each frame.
class MessageQueue {
public:
    void Enqueue(std::string objectName, std::string method, std::string text) {
        std::lock_guard lock(mutex);
        pending.push_back({std::move(objectName), std::move(method), std::move(text)});
    }
    std::vector<NativeMessage> Drain() {
        std::lock_guard lock(mutex);
        return std::exchange(pending, {});
    }

private:
    std::mutex mutex;
    std::vector<NativeMessage> pending;
};

}  // namespace engine
