// Defaults the leak checker asks for by this very name, for the whole test program.

// What GLib and the media framework keep for the whole run (GLib's first block of quark names, made while it
// loads; the framework's registry of plug-ins) is excused by library; stacks end at the first library built
// without frame pointers, so the library is what tells these apart.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:_dl_init\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgstreamer-1.0.so\n";
}
