#pragma once

/// ENGINE_ASSERT(condition, message): a stop at the call site for a programmer error (an empty handle
/// dereferenced, an object removed under its own running handler, a call off the main thread). With
/// asserts on (builds without NDEBUG: debug and asan) a false condition prints "file:line: message"
/// to stderr and aborts; in release builds the condition is not evaluated. Bad data is not a
/// programmer error: it gets its error line and a default instead.
#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#else
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::engine::AssertFailed(__FILE__, __LINE__, #condition, message))
#endif

namespace engine {

/// Whether ENGINE_ASSERT checks its condition in this build.
#ifdef NDEBUG
inline constexpr bool assertsActive = false;
#else
inline constexpr bool assertsActive = true;
#endif

/// Prints where and why an assertion failed, then aborts.
[[noreturn]] void AssertFailed(const char* file, int line, const char* condition, const char* message);

}  // namespace engine
