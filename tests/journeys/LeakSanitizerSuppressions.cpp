// Defaults the sanitizers ask for by these very names, for the whole journey program.

// The sanitizer's fast unwinding stays on: the journeys draw their screens through the software GL driver, which
// compiles code at run time, and registering that code takes the unwinder's lock, under which a slow unwind of an
// allocation would wait on itself. With fast unwinding, stacks end at the first library built without frame
// pointers, so what the libraries keep for the whole run (GLib's first block of quark names, made while it loads
// and outgrown by GStreamer's quarks for the journeys' videos; SDL's record of the GL driver; the font library's
// pattern of its configuration, which the screens' texts load) is excused by library.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:_dl_init\nleak:libSDL2\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgstreamer-1.0.so\n"
           "leak:libfontconfig\n";
}
