// Preloaded into `stackrise` by the crash harness (LD_PRELOAD): with STACKRISE_STOP_AT_WRITE=N the
// process stops itself (SIGSTOP) once the N-th change or commit of its store has finished, so that
// the harness kills it from outside at exactly that point of a save. With N=0 it only counts, and
// prints "store statements: COUNT" on standard error as the process exits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/store/KillAtWrite.h"

namespace {

using store_test::KillAtWrite;

bool counting = false;

__attribute__((constructor)) void ArmFromEnvironment() {
    const char* text = std::getenv("STACKRISE_STOP_AT_WRITE");
    if (text == nullptr) return;
    const int n = std::atoi(text);
    counting = n == 0;
    KillAtWrite::Arm(n, SIGSTOP, KillAtWrite::Counted::ChangesAndCommits);
}

__attribute__((destructor)) void PrintCount() {
    if (counting) std::fprintf(stderr, "store statements: %d\n", KillAtWrite::Written());
}

}  // namespace
