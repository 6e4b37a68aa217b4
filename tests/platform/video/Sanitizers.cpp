// Defaults the sanitizers ask for by these very names, for the whole test program.

// GLib never frees its first block of quark names, made while the library loads, once GStreamer's many quarks
// outgrow it; that is by design, so the leak check leaves allocations made at library load alone. Telling
// them apart takes the full stack of each allocation, through libraries built without frame pointers. SDL
// keeps its record of the GL driver it loaded, which is never unloaded.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dl_init\nleak:libSDL2\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

// GLib and GStreamer hand data between their threads through futexes and atomics of their own, which the
// thread sanitizer cannot see, so every hand-over inside them looks like a race. Only their frames are
// excused; the decoder's own hand-overs go through the C++ library and are checked.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "race:libglib-2.0.so\n"
           "race:libgobject-2.0.so\n"
           "race:libgio-2.0.so\n"
           "race:libgstreamer-1.0.so\n"
           "race:libgstbase-1.0.so\n"
           "race:libgstapp-1.0.so\n"
           "race:libgstvideo-1.0.so\n"
           "race:libgstaudio-1.0.so\n"
           "race:libgstcoreelements.so\n"
           "race:libgstplayback.so\n"
           "race:libgsttypefindfunctions.so\n"
           "race:libgstsoup.so\n"
           "race:libsoup\n"
           "race:libgstlibav.so\n"
           "race:libavcodec.so\n"
           "race:libcpp-httplib.so\n"
           "deadlock:libgstreamer-1.0.so\n"
           "called_from_lib:libgstreamer-1.0.so\n";
}
