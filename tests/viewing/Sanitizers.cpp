// Defaults the sanitizers ask for by these very names, for the whole test program.

// SDL keeps its record of the GL driver of the test's context for the whole run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
} // NOLINT(bugprone-reserved-identifier)
