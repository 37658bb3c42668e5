/*
 * Runs static Java methods and sets static Java fields from C++ tests over JNI. The helpers reach
 * the JVM through one accessor, which builds it when first asked, then look up a class by its
 * slashed name, use a member on it and drop the local references they took. A Java exception does
 * not travel on to the caller: it is printed, cleared and recorded as a failure of the running
 * test.
 */
#include "jni/JavaVmEnvironment.h"

#include <gtest/gtest.h>

#include "engine/platform/jni/JavaString.h"
#include "engine/platform/jni/Utf16.h"

namespace testing_support {

namespace {

// Clearing matters as much as reporting: while an exception is pending, most JNI functions may not
// be called. ADD_FAILURE is not fatal, so control returns to the caller.
void FailOnException(JNIEnv& env, const char* what) {
    if (!env.ExceptionCheck()) return;
    env.ExceptionDescribe();
    env.ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
}

jclass Class(JNIEnv& env, const char* name) {
    jclass type = env.FindClass(name);
    FailOnException(env, name);
    return type;
}

}  // namespace

JavaVM& TestJavaVm() {
    // A static local is initialised once even when threads race for it, so a second JVM is not
    // attempted.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + STACKRISE_JNI_CLASSPATH;
        // The options keep bare pointers into the strings, so classPath and libraryPath have to
        // live until JNI_CreateJavaVM returns.
        std::vector<JavaVMOption> options{{const_cast<char*>(classPath.c_str()), nullptr},
                                          // Leaves the process's signals to the test and its sanitizers.
                                          {const_cast<char*>("-Xrs"), nullptr}};
#ifdef STACKRISE_JNI_LIBRARY_PATH
        // Where System.loadLibrary finds the native libraries under test.
        std::string libraryPath = std::string("-Djava.library.path=") + STACKRISE_JNI_LIBRARY_PATH;
        options.push_back({const_cast<char*>(libraryPath.c_str()), nullptr});
#endif
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_10;
        args.nOptions = jint(options.size());
        args.options = options.data();
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) made = nullptr;
        return made;
    }();
    if (!vm) {
        ADD_FAILURE() << "no JVM";
        std::abort();
    }
    return *vm;
}

JNIEnv& TestJniEnv() {
    JNIEnv* env = nullptr;
    // GetEnv attaches nothing. It finds the environment of a thread the JVM already knows, such as
    // the one that created it, so call this on such a thread.
    TestJavaVm().GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10);
    return *env;
}

void CallStaticVoid(const char* className, const char* method) {
    JNIEnv& env = TestJniEnv();
    jclass type = Class(env, className);
    jmethodID id = env.GetStaticMethodID(type, method, "()V");
    FailOnException(env, method);
    env.CallStaticVoidMethod(type, id);
    FailOnException(env, method);
    env.DeleteLocalRef(type);
}

std::vector<std::string> CallStaticStrings(const char* className, const char* method) {
    JNIEnv& env = TestJniEnv();
    jclass type = Class(env, className);
    jmethodID id = env.GetStaticMethodID(type, method, "()[Ljava/lang/String;");
    FailOnException(env, method);
    auto array = static_cast<jobjectArray>(env.CallStaticObjectMethod(type, id));
    FailOnException(env, method);
    std::vector<std::string> out;
    // A null array gives an empty vector. Each element's local reference is dropped in its own
    // round, so a long array does not pile them up.
    for (jsize i = 0; array && i < env.GetArrayLength(array); ++i) {
        auto text = static_cast<jstring>(env.GetObjectArrayElement(array, i));
        out.push_back(engine::ToUtf8(env, text));
        env.DeleteLocalRef(text);
    }
    env.DeleteLocalRef(array);
    env.DeleteLocalRef(type);
    return out;
}

void SetStaticBoolean(const char* className, const char* field, bool value) {
    JNIEnv& env = TestJniEnv();
    jclass type = Class(env, className);
    env.SetStaticBooleanField(type, env.GetStaticFieldID(type, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
    FailOnException(env, field);
    env.DeleteLocalRef(type);
}

void SetStaticString(const char* className, const char* field, const std::string& value) {
    JNIEnv& env = TestJniEnv();
    jclass type = Class(env, className);
    // NewString takes UTF-16 units with a length, so emoji and embedded zeros survive;
    // NewStringUTF would expect Java's modified UTF-8 instead.
    std::u16string units = engine::Utf8ToUtf16(value);
    jstring text =
        env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    env.SetStaticObjectField(type, env.GetStaticFieldID(type, field, "Ljava/lang/String;"), text);
    FailOnException(env, field);
    env.DeleteLocalRef(text);
    env.DeleteLocalRef(type);
}

}  // namespace testing_support
