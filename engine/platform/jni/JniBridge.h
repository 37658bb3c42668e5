#pragma once

#include <jni.h>

#include <string_view>

#include "engine/platform/AndroidBridge.h"

namespace engine {

class MessageQueue;

/// The platform bridge over JNI. Classes and method ids are looked up on the thread that makes the
/// bridge (the main thread, which the JVM knows) and kept as global references. Java exceptions
/// raised by a call are cleared and rethrown as BridgeError with the exception's text.
///
/// While it lives, the player class's static native `SendMessage(String object, String method,
/// String message)` queues the message on `messages`, from whatever Java thread calls it; the world
/// delivers it on the main thread. One bridge at a time: a newer one takes over the native method.
class JniBridge : public AndroidBridge {
public:
    /// `vm` stays valid for the process (one JVM per process); `messages` must outlive the bridge.
    /// Throws BridgeError when the player class or its native method cannot be found.
    JniBridge(JavaVM& vm, MessageQueue& messages);
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    PlatformObjectRef GetStaticObject(std::string_view className, std::string_view field) override;
    void Call(PlatformObject& target, std::string_view method, int code, std::string_view text) override;
    bool CallBool(PlatformObject& target, std::string_view method) override;
    int CallInt(PlatformObject& target, std::string_view method) override;

private:
    /// The JNI environment of the calling thread, attaching it to the JVM if it is not yet.
    JNIEnv& Env();
    /// The Java object behind a handle of this bridge.
    jobject Unwrap(PlatformObject& target);
    /// Turns a pending Java exception into BridgeError, naming what failed.
    void Check(JNIEnv& env, std::string_view what);
    /// The method id of `name` with `signature` on the target's class.
    jmethodID Method(JNIEnv& env, jobject target, std::string_view name, const char* signature);
    /// Calls a method without arguments through one of JNIEnv's typed Call*Method functions.
    template <class R>
    R CallNoArguments(PlatformObject& target, std::string_view method, const char* signature,
                      R (JNIEnv::*call)(jobject, jmethodID, ...));

    JavaVM& vm;
    MessageQueue& messages;
    jclass playerClassRef = nullptr;
    jmethodID getField = nullptr;
    jmethodID fieldGet = nullptr;
};

}  // namespace engine
