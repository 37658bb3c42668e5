#include <jni.h>

// The JVM loads a library linked into its host process by this name (JNI's built-in libraries):
// System.loadLibrary("stackrise") then runs the app library's own JNI_OnLoad here, as it does on a
// device with libstackrise.so.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_stackrise(JavaVM* vm, void* reserved) {
    jint version = JNI_OnLoad(vm, reserved);
    // A built-in library must ask for 1.8 or later.
    return version == JNI_ERR ? JNI_ERR : JNI_VERSION_1_8;
}
