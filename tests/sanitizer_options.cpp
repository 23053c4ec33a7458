// Defaults of the sanitized build, so that ctest in build-asan needs no environment.
// Leak checks are off: Qt's offscreen platform and fontconfig keep allocations until exit.
// ASAN_OPTIONS and UBSAN_OPTIONS still override them.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=1"; }
extern "C" const char* __ubsan_default_options();
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif
