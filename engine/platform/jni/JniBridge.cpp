/*
 * Lets C++ use Java objects by name and takes messages back from Java. The constructor looks up
 * what later calls need and registers the native callback; GetStaticObject reads a static field
 * into a handle, and the Call methods unwrap such a handle, look up the method and invoke it.
 * Check follows these steps, because JNI forbids most calls while an exception is pending. In the
 * other direction, SendMessageNative fills the queue that `delivery` points to, under
 * deliveryMutex.
 */
#include "engine/platform/jni/JniBridge.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/platform/jni/JavaString.h"

namespace engine {

namespace {

// The queue the player class's native method feeds; guarded, since Java may call from any thread.
std::mutex deliveryMutex;
// Null while no bridge receives. The native method gets no bridge argument from Java, so it finds
// the queue through this pointer.
MessageQueue* delivery = nullptr;

/// A Java object held by a global reference.
class JavaObject : public PlatformObject {
public:
    // Takes over `global`, which must already be a global reference, since the destructor deletes
    // it as one.
    JavaObject(JavaVM& vm, jobject global) : vm(vm), global(global) {}
    ~JavaObject() override {
        JNIEnv* env = nullptr;
        if (vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
            env->DeleteGlobalRef(global);
    }
    JavaVM& vm;
    jobject global;
};

/// Deletes a local reference when it goes out of scope.
class LocalRef {
public:
    // Takes over `ref`, which may be null after a failed lookup. Local references otherwise pile
    // up until native code returns to Java, which a long-running native thread may not do.
    LocalRef(JNIEnv& env, jobject ref) : env(env), ref(ref) {}
    ~LocalRef() {
        if (ref) env.DeleteLocalRef(ref);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    template <class T = jobject>
    T Get() const {
        return static_cast<T>(ref);
    }

private:
    JNIEnv& env;
    jobject ref;
};

// A null text from Java arrives as "": the world or the receiver then drops it with an error line.
void JNICALL SendMessageNative(JNIEnv* env, jclass, jstring object, jstring method, jstring message) {
    // The texts are converted before the lock is taken, so the mutex is held only while queuing.
    std::string objectName = ToUtf8(*env, object);
    std::string methodName = ToUtf8(*env, method);
    std::string text = ToUtf8(*env, message);
    // Held across Enqueue, so a bridge being destroyed waits here before its queue may go away.
    std::lock_guard lock(deliveryMutex);
    if (delivery)
        delivery->Enqueue(std::move(objectName), std::move(methodName), std::move(text));
    else
        Log::Error("SendMessage for '{}' dropped: no bridge is receiving", objectName);
}

// FindClass wants slashes: "java.lang.Class" becomes "java/lang/Class".
std::string Slashed(std::string_view className) {
    std::string name(className);
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

}  // namespace

JniBridge::JniBridge(JavaVM& javaVm, MessageQueue& queue) : vm(javaVm), messages(queue) {
    JNIEnv& env = Env();
    {
        LocalRef player(env, env.FindClass(Slashed(playerClass).c_str()));
        Check(env, "player class");
        LocalRef classType(env, env.FindClass("java/lang/Class"));
        Check(env, "java.lang.Class");
        LocalRef fieldType(env, env.FindClass("java/lang/reflect/Field"));
        Check(env, "java.lang.reflect.Field");
        // Reflection finds a field by its name alone, where GetStaticFieldID would also need the
        // field's type. The two method ids stay valid after the local class references go, as the
        // JVM does not unload these core classes.
        getField = env.GetMethodID(classType.Get<jclass>(), "getField",
                                   "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        Check(env, "Class.getField");
        fieldGet = env.GetMethodID(fieldType.Get<jclass>(), "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
        Check(env, "Field.get");
        // The name and signature must match the Java declaration: three strings in, nothing out.
        JNINativeMethod native{const_cast<char*>("SendMessage"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&SendMessageNative)};
        env.RegisterNatives(player.Get<jclass>(), &native, 1);
        Check(env, "native SendMessage");
        // Keeps the class, and with it the registered native method, loaded.
        playerClassRef = static_cast<jclass>(env.NewGlobalRef(player.Get()));
    }
    // Comes after the last Check, so a constructor that fails there leaves an earlier bridge's
    // queue in place.
    std::lock_guard lock(deliveryMutex);
    delivery = &messages;
}

JniBridge::~JniBridge() {
    {
        std::lock_guard lock(deliveryMutex);
        // A newer bridge may have put its own queue here, and that one must stay.
        if (delivery == &messages) delivery = nullptr;
    }
    JNIEnv* env = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
        env->DeleteGlobalRef(playerClassRef);
}

JNIEnv& JniBridge::Env() {
    JNIEnv* env = nullptr;
    jint status = vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) status = vm.AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    if (status != JNI_OK || !env) throw BridgeError("no JNI environment for this thread");
    return *env;
}

void JniBridge::Check(JNIEnv& env, std::string_view what) {
    if (!env.ExceptionCheck()) return;
    // The order matters: the exception is fetched before clearing loses it, and cleared before the
    // calls below, which are not allowed while it is pending.
    LocalRef thrown(env, env.ExceptionOccurred());
    env.ExceptionClear();
    std::string text = "Java exception";
    LocalRef type(env, env.GetObjectClass(thrown.Get()));
    if (jmethodID toString = env.GetMethodID(type.Get<jclass>(), "toString", "()Ljava/lang/String;")) {
        LocalRef description(env, env.CallObjectMethod(thrown.Get(), toString));
        // toString can throw as well; that exception is dropped and the general text stays, so
        // nothing is pending when BridgeError leaves.
        if (env.ExceptionCheck())
            env.ExceptionClear();
        else
            text = ToUtf8(env, description.Get<jstring>());
    } else {
        env.ExceptionClear();
    }
    throw BridgeError(std::string(what) + ": " + text);
}

jobject JniBridge::Unwrap(PlatformObject& target) {
    // The cast gives null for a handle of another PlatformObject type.
    auto* object = dynamic_cast<JavaObject*>(&target);
    if (!object || &object->vm != &vm) throw BridgeError("not an object of this bridge");
    return object->global;
}

// Looks at the object's runtime class, so inherited methods are found too. The lookup is repeated
// for each call.
jmethodID JniBridge::Method(JNIEnv& env, jobject target, std::string_view name, const char* signature) {
    LocalRef type(env, env.GetObjectClass(target));
    jmethodID id = env.GetMethodID(type.Get<jclass>(), std::string(name).c_str(), signature);
    Check(env, name);
    return id;
}

PlatformObjectRef JniBridge::GetStaticObject(std::string_view className, std::string_view field) {
    JNIEnv& env = Env();
    // The class handle is only needed for the lookup and goes right after it.
    LocalRef type(env, env.FindClass(Slashed(className).c_str()));
    Check(env, className);
    LocalRef name(env, ToJava(env, field));
    Check(env, field);
    LocalRef reflected(env, env.CallObjectMethod(type.Get(), getField, name.Get()));
    Check(env, field);
    // A static field has no instance, hence the null argument. A primitive value arrives boxed, an
    // int as an Integer.
    LocalRef value(env, env.CallObjectMethod(reflected.Get(), fieldGet, nullptr));
    Check(env, field);
    if (!value.Get()) throw BridgeError(std::string(className) + "." + std::string(field) + " is null");
    // The local reference ends with this scope, so the handle needs a global one of its own.
    return std::make_shared<JavaObject>(vm, env.NewGlobalRef(value.Get()));
}

void JniBridge::Call(PlatformObject& target, std::string_view method, int code, std::string_view text) {
    JNIEnv& env = Env();
    jobject object = Unwrap(target);
    jmethodID id = Method(env, object, method, "(ILjava/lang/String;)V");
    LocalRef argument(env, ToJava(env, text));
    Check(env, method);
    env.CallVoidMethod(object, id, static_cast<jint>(code), argument.Get());
    Check(env, method);
}

bool JniBridge::CallBool(PlatformObject& target, std::string_view method) {
    return CallNoArguments(target, method, "()Z", &JNIEnv::CallBooleanMethod) == JNI_TRUE;
}

int JniBridge::CallInt(PlatformObject& target, std::string_view method) {
    return CallNoArguments(target, method, "()I", &JNIEnv::CallIntMethod);
}

// R follows from the function passed in, and `signature` must agree with it: "()Z" goes with
// CallBooleanMethod, "()I" with CallIntMethod.
template <class R>
R JniBridge::CallNoArguments(PlatformObject& target, std::string_view method, const char* signature,
                             R (JNIEnv::*call)(jobject, jmethodID, ...)) {
    JNIEnv& env = Env();
    jobject object = Unwrap(target);
    jmethodID id = Method(env, object, method, signature);
    R result = (env.*call)(object, id);
    // After an exception `result` means nothing; Check throws before it can be returned.
    Check(env, method);
    return result;
}

}  // namespace engine
