#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(const char* file, int line, const char* condition, const char* message) {
    // Straight to stderr: the log may be switched off, and nothing else runs after this.
    std::fprintf(stderr, "%s:%d: %s (assertion failed: %s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
