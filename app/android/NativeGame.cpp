/*
 * Connects the Java class to AndroidSession. JNI_OnLoad sets up the log and binds the native
 * methods; Start then makes a session and returns its address as the handle, through which the
 * calls for surface, frames, touches and pausing reach it. Start comes first and Stop last, and a
 * handle of 0 means that there is no session.
 */
#include <EGL/egl.h>
#include <jni.h>

#include <cstdint>
#include <iterator>
#include <memory>

#include "app/android/AndroidSession.h"
#include "engine/core/Log.h"
#include "engine/platform/jni/JavaString.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

// The native side of the app's NativeGame class: the JVM calls JNI_OnLoad when the app loads the
// library, which registers the methods the activity drives the game with. A session is handed to
// Java as a number and comes back with every call; each call arrives on the view's GL thread.

namespace {

using app::AndroidSession;
using engine::TouchPoints;

// FindClass takes the name with slashes. It has to match the Java class exactly, package included.
constexpr const char* nativeGameClass = "com/stackrise/engine/NativeGame";

// A jlong has 64 bits even where pointers have 32, so the cast goes through intptr_t, as it does
// in Start.
AndroidSession* Session(jlong handle) {
    return reinterpret_cast<AndroidSession*>(static_cast<std::intptr_t>(handle));
}

void* GlEntry(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

jlong JNICALL Start(JNIEnv* env, jclass, jstring assets, jstring data) {
    JavaVM* vm = nullptr;
    // The session takes the JavaVM because a JNIEnv is valid only on its own thread.
    if (env->GetJavaVM(&vm) != JNI_OK || !vm) {
        engine::Log::Error("android: the game does not start: no JVM");
        return 0;
    }
    std::string problem;
    auto session =
        AndroidSession::Open(*vm, {engine::ToUtf8(*env, assets), engine::ToUtf8(*env, data)}, problem);
    if (!session) {
        engine::Log::Error("android: the game does not start: {}", problem);
        return 0;
    }
    // release() hands ownership to the Java side; otherwise the session would be destroyed on
    // return. Stop is what deletes it.
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(session.release()));
}

void JNICALL Stop(JNIEnv*, jclass, jlong handle) {
    // The handle must not be used after this. Deleting 0 does nothing, so Stop may follow a failed
    // Start.
    delete Session(handle);
}

jboolean JNICALL SurfaceCreated(JNIEnv*, jclass, jlong handle) {
    return Session(handle)->SurfaceCreated(&GlEntry) ? JNI_TRUE : JNI_FALSE;
}

void JNICALL SurfaceChanged(JNIEnv*, jclass, jlong handle, jint width, jint height) {
    Session(handle)->SurfaceChanged({width, height});
}

void JNICALL DrawFrame(JNIEnv*, jclass, jlong handle) {
    Session(handle)->DrawFrame();
}

void JNICALL Pause(JNIEnv*, jclass, jlong handle) {
    Session(handle)->Pause();
}

void JNICALL Resume(JNIEnv*, jclass, jlong handle) {
    Session(handle)->Resume();
}

// `phase` is NativeGame's TOUCH_DOWN, TOUCH_MOVE or TOUCH_UP.
void JNICALL Touch(JNIEnv*, jclass, jlong handle, jint phase, jint pointerId, jfloat x, jfloat y) {
    // The phase number is the index: 0 is Down, 1 is Move, 2 is Up. The Java constants have to
    // keep this order.
    constexpr TouchPoints::Phase phases[] = {TouchPoints::Phase::Down, TouchPoints::Phase::Move,
                                             TouchPoints::Phase::Up};
    // Both ends are checked before the array is read: -1 and 3 are logged and dropped.
    if (phase < 0 || phase >= jint(std::size(phases))) {
        engine::Log::Error("android: touch of unknown phase {} dropped", phase);
        return;
    }
    Session(handle)->Touch(phases[phase], pointerId, {x, y});
}

void JNICALL Back(JNIEnv*, jclass, jlong handle) {
    Session(handle)->Back();
}

#ifdef __ANDROID__
// The console of a device is its log buffer (logcat).
void LogToLogcat() {
    engine::Log::SetConsole(false);
    engine::Log::AddSink([](const engine::LogLine& line) {
        // Levels other than error and warning are written as info.
        int priority = line.level == engine::LogLevel::Error     ? ANDROID_LOG_ERROR
                       : line.level == engine::LogLevel::Warning ? ANDROID_LOG_WARN
                                                                 : ANDROID_LOG_INFO;
        __android_log_write(priority, "stackrise", line.text.c_str());
    });
}
#endif

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    // Returning JNI_ERR makes the JVM refuse the library, so loading it fails on the Java side.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
#ifdef __ANDROID__
    // Comes before the class lookup so that the errors below reach logcat.
    LogToLogcat();
#endif
    jclass natives = env->FindClass(nativeGameClass);
    if (!natives) {
        // A failed FindClass leaves a Java exception pending, which has to be cleared before most
        // other JNI calls.
        env->ExceptionClear();
        engine::Log::Error("android: no class {} to register the game's native methods on", nativeGameClass);
        return JNI_ERR;
    }
    // Some JNI headers declare these fields as plain char*, hence the const_casts.
    auto method = [](const char* name, const char* signature, auto* function) {
        return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                               reinterpret_cast<void*>(function)};
    };
    // Each signature must match both the Java declaration and the C++ parameters after env and
    // class: "(JIIFF)V" is handle, phase, pointer id, x and y, returning nothing. The cast in
    // `method` hides a mismatch with the C++ function from the compiler.
    const JNINativeMethod methods[] = {
        method("start", "(Ljava/lang/String;Ljava/lang/String;)J", &Start),
        method("stop", "(J)V", &Stop),
        method("surfaceCreated", "(J)Z", &SurfaceCreated),
        method("surfaceChanged", "(JII)V", &SurfaceChanged),
        method("drawFrame", "(J)V", &DrawFrame),
        method("pause", "(J)V", &Pause),
        method("resume", "(J)V", &Resume),
        method("touch", "(JIIFF)V", &Touch),
        method("back", "(J)V", &Back),
    };
    jint registered = env->RegisterNatives(natives, methods, jint(std::size(methods)));
    // The local reference is no longer needed, and JNI allows deleting it even with an exception
    // pending from the registration.
    env->DeleteLocalRef(natives);
    if (registered != JNI_OK) {
        env->ExceptionClear();
        engine::Log::Error("android: the game's native methods do not match class {}", nativeGameClass);
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}
