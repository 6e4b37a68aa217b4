// What the leak checker leaves alone in these tests, which the sanitizers ask for by this very name: SDL's
// record of the GL driver the offscreen contexts load, and the first block of quark names that GLib makes and
// never frees, which GStreamer's quarks outgrow once the camera's stand-in has run.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libSDL2\nleak:libglib-2.0.so\nleak:libgstreamer-1.0.so\n";
}
