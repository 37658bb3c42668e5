#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace testing_support {

/// The process's one JVM, made on first use with the test classes on its class path and never
/// destroyed (a JVM cannot be made again in the same process).
JavaVM& TestJavaVm();
JNIEnv& TestJniEnv();

/// Calls `static void method()` of `className` (slashed name); fails the test on a Java exception.
void CallStaticVoid(const char* className, const char* method);
/// The texts that `static String[] method()` of `className` returns.
std::vector<std::string> CallStaticStrings(const char* className, const char* method);
void SetStaticBoolean(const char* className, const char* field, bool value);
void SetStaticString(const char* className, const char* field, const std::string& value);

}  // namespace testing_support
