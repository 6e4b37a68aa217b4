// GLib never frees its first block of quark names, made while the library loads, once the quarks of GStreamer,
// which makes the journeys' videos, outgrow it; that is by design, so the leak check leaves allocations made at
// library load alone. Telling them apart takes the full stack of each allocation, through libraries built
// without frame pointers. Fontconfig keeps its configuration for the life of the process; with the short stacks
// of fast unwinding (see the restart journeys) only its own frames show, so it is named itself.
// The sanitizers ask for these very names.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dl_init\nleak:libfontconfig.so\n";
} // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
} // NOLINT(bugprone-reserved-identifier)
