#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// An error raised across the platform bridge: a missing class, field or method, a null object, or
/// an exception thrown on the platform side.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handle to an object of the platform (a Java object on Android). Released with the last copy.
class PlatformObject {
public:
    virtual ~PlatformObject() = default;
};
using PlatformObjectRef = std::shared_ptr<PlatformObject>;

/// The engine's bridge to the Android platform's classes: reading a static field of a class and
/// calling methods of a platform object by name. Every call may throw BridgeError; callers decide the
/// fallback. Replies travel the other way as text messages for a method of a named scene object,
/// queued with World::Messages() from whatever thread the platform uses.
///
/// Implementations: JniBridge (engine/platform/jni, a real JVM) and the desktop host of the channel
/// (app/host). The one in use is installed process-wide with Use, as the game's code reaches the
/// platform from anywhere. Main thread only.
class AndroidBridge {
public:
    /// The player class whose static field "currentActivity" holds the host activity, and whose static
    /// native method hands text messages to scene objects.
    static constexpr std::string_view playerClass = "com.stackrise.engine.EnginePlayer";

    virtual ~AndroidBridge() = default;

    /// The object held in the static field `field` of class `className` (dotted name).
    virtual PlatformObjectRef GetStaticObject(std::string_view className, std::string_view field) = 0;
    /// Calls `void method(int, String)` of `target`.
    virtual void Call(PlatformObject& target, std::string_view method, int code, std::string_view text) = 0;
    /// Calls `boolean method()` of `target`.
    virtual bool CallBool(PlatformObject& target, std::string_view method) = 0;
    /// Calls `int method()` of `target`.
    virtual int CallInt(PlatformObject& target, std::string_view method) = 0;

    /// Installs `bridge` (null: none, the platform is not Android) and returns the one it replaces.
    /// The caller keeps the bridge alive while it is installed.
    static AndroidBridge* Use(AndroidBridge* bridge);
    static AndroidBridge* Current() { return current; }

    /// Installs a bridge for one scope and puts the previous one back after it.
    class Scope {
    public:
        explicit Scope(AndroidBridge& bridge) : previous(Use(&bridge)) {}
        ~Scope() { Use(previous); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AndroidBridge* previous;
    };

private:
    static inline AndroidBridge* current = nullptr;
};

}  // namespace engine
