// Part of every program in the sanitize build, so that each runs as it should with no environment set.

extern "C" {

/// For the thread-local block of a library loaded while running, the run-time library reads a start and a size from
/// the 16 bytes before it when it begins 16 bytes into a page. The C library writes nothing there, so now and then the
/// leak checker scanned a made-up range at exit and crashed. Not intercepting leaves those blocks unscanned; the
/// thread-local storage of the program and of the libraries that it starts with is still scanned.
const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Fontconfig reaches its memory through offsets, which the leak checker cannot follow, and SDL never shuts D-Bus down.
const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }

/// Keeps Mesa's drivers loaded: once unloaded, all that their globals hold would look leaked.
int dlclose(void*) { return 0; }
}
