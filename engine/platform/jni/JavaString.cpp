/*
 * Converts between Java strings and UTF-8 by way of UTF-16 code units.
 */
#include "engine/platform/jni/JavaString.h"

#include "engine/platform/jni/Utf16.h"

namespace engine {

std::string ToUtf8(JNIEnv& env, jstring text) {
    if (!text) return {};
    jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

jstring ToJava(JNIEnv& env, std::string_view text) {
    // JNI's NewStringUTF expects modified UTF-8, which differs for U+0000 and supplementary
    // characters, so UTF-16 is passed instead.
    std::u16string units = Utf8ToUtf16(text);
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace engine
