// Mesa's GL driver leaves allocations behind when SDL unloads it, and once unloaded their stacks
// cannot be told apart or suppressed; leak checks are therefore off for this binary. Address and
// undefined-behaviour checks stay on. Read only by sanitizer builds.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
