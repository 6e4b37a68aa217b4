// What the leak checker leaves alone in the render and UI tests: SDL's record of the GL driver it loaded, and the
// font library's pattern of its configuration, which the UI tests' texts load and which only the library's own
// teardown frees, which nothing calls before the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\nleak:libfontconfig\n"; }
