#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

/// A Java string's text as UTF-8; a null string is "".
std::string ToUtf8(JNIEnv& env, jstring text);
/// A new local reference to a Java string holding `text`.
jstring ToJava(JNIEnv& env, std::string_view text);

}  // namespace engine
