// Defaults the sanitizers ask for by these very names, for the whole test program.

// The sanitizer's fast unwinding stays on: the software GL driver compiles code at run time, and registering
// that code takes the unwinder's lock, under which a slow unwind of an allocation would wait on itself. With
// fast unwinding, stacks end at the first library built without frame pointers, so what the libraries keep
// for the whole run (GLib's first block of quark names, made while it loads; SDL's record of the GL driver) is
// excused by library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dl_init\nleak:libSDL2\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgstreamer-1.0.so\n"
           // The encoder that makes the 10-bit test clip keeps buffers of its own past its end.
           "leak:libx265\n";
}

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
           // The codecs hand frames between their own threads, and on to the pipeline, by their own means.
           "race:libx264.so\n"
           "race:libx265.so\n"
           "race:libvpx.so\n"
           "race:libaom.so\n"
           "race:libavutil.so\n"
           "race:liborc-0.4.so\n"
           "race:libcpp-httplib.so\n"
           // GLib's type system takes its own reader-writer lock again while holding it.
           "mutex:libglib-2.0.so\n"
           "mutex:libgobject-2.0.so\n";
}
// Its lock-order checker fails on that same pattern inside GLib's type system and stops the program.
extern "C" const char* __tsan_default_options() { return "detect_deadlocks=0"; }
