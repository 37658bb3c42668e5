#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AndroidBridge.h"

namespace testing_support {

/// A platform bridge that records what the channel sends and answers the direct calls as told.
/// Install it with engine::AndroidBridge::Scope (ChannelScope does).
class RecordingBridge : public engine::AndroidBridge {
public:
    struct Sent {
        int code;
        std::string text;
        friend bool operator==(const Sent&, const Sent&) = default;
    };

    /// Messages to "ReciveMessageFromOrvel", in order; a call of any other method name raises BridgeError.
    std::vector<Sent> sent;
    /// Names of the direct calls, in order.
    std::vector<std::string> calls;
    /// Answers of the boolean methods; a method not listed answers true.
    std::map<std::string, bool, std::less<>> flags;
    int channelValue = 7;
    /// Every call raises BridgeError while set.
    bool failing = false;

    engine::PlatformObjectRef GetStaticObject(std::string_view className, std::string_view field) override {
        Fail();
        if (className != playerClass || field != "currentActivity")
            throw engine::BridgeError("no such field");
        return activity;
    }
    void Call(engine::PlatformObject& target, std::string_view method, int code,
              std::string_view text) override {
        Check(target, method);
        // The activity has no other void(int, String) method.
        if (method != "ReciveMessageFromOrvel") throw engine::BridgeError("no method " + std::string(method));
        sent.push_back({code, std::string(text)});
    }
    bool CallBool(engine::PlatformObject& target, std::string_view method) override {
        Check(target, method);
        calls.emplace_back(method);
        auto found = flags.find(method);
        return found == flags.end() || found->second;
    }
    int CallInt(engine::PlatformObject& target, std::string_view method) override {
        Check(target, method);
        calls.emplace_back(method);
        return channelValue;
    }

private:
    void Fail() const {
        if (failing) throw engine::BridgeError("bridge failure for the test");
    }
    void Check(engine::PlatformObject& target, std::string_view method) const {
        Fail();
        if (&target != activity.get()) throw engine::BridgeError("not this bridge's activity");
        if (method.empty()) throw engine::BridgeError("no method name");
    }

    engine::PlatformObjectRef activity = std::make_shared<engine::PlatformObject>();
};

}  // namespace testing_support
