// GLib hands work between its threads through futexes, which the thread sanitizer cannot see, so every
// hand-over looks like a race. Only its frames are excused.
// The sanitizer asks for this very name.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "race:libglib-2.0.so\n"
           "race:libgio-2.0.so\n";
}
