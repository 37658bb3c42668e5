// Preloaded into `stackrise` by the crash harness (LD_PRELOAD), so that the harness can kill it
// from outside at an exact point of a save:
//  - STACKRISE_STOP_AT_WRITE=N: the process stops itself (SIGSTOP) once the N-th change or commit
//    of its store has finished;
//  - STACKRISE_STOP_AT_FILE_WRITE=N: it stops just before the N-th write to the store's file or its
//    -wal journal, inside a commit or a checkpoint.
// With N=0 either only counts, and prints "store statements: COUNT" or "store file writes: COUNT"
// on standard error as the process exits.
#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/store/KillAtWrite.h"

namespace {

using store_test::KillAtWrite;

bool countingStatements = false;
bool countingFileWrites = false;
int fileWrites = 0;
int stopAtFileWrite = -1;

// Nothing when the variable is not set.
int Armed(const char* name) {
    const char* text = std::getenv(name);
    return text == nullptr ? -1 : std::atoi(text);
}

bool IsStoreFile(int fd) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    if (length <= 0) return false;
    const std::string_view name(path, static_cast<std::size_t>(length));
    return name.ends_with("/store.db") || name.ends_with("/store.db-wal");
}

__attribute__((constructor)) void ArmFromEnvironment() {
    if (const int n = Armed("STACKRISE_STOP_AT_WRITE"); n >= 0) {
        countingStatements = n == 0;
        KillAtWrite::Arm(n, SIGSTOP, KillAtWrite::Counted::ChangesAndCommits);
    }
    stopAtFileWrite = Armed("STACKRISE_STOP_AT_FILE_WRITE");
    countingFileWrites = stopAtFileWrite == 0;
}

__attribute__((destructor)) void PrintCount() {
    if (countingStatements) std::fprintf(stderr, "store statements: %d\n", KillAtWrite::Written());
    if (countingFileWrites) std::fprintf(stderr, "store file writes: %d\n", fileWrites);
}

}  // namespace

// SQLite writes its pages with pwrite64; this one counts the store's and goes on to the C library's.
extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    using Write = ssize_t (*)(int, const void*, size_t, off64_t);
    static const Write next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "pwrite64"));
    if (stopAtFileWrite >= 0 && IsStoreFile(fd) && ++fileWrites == stopAtFileWrite) kill(getpid(), SIGSTOP);
    return next(fd, data, size, offset);
}
