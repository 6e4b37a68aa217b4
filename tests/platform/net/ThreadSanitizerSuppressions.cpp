// GLib and the proxy library it loads hand results between their threads through futexes, which the thread
// sanitizer cannot see, so every hand-over looks like a race. Only their frames are excused.
// The sanitizer asks for this very name.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "race:libglib-2.0.so\n"
           "race:libgio-2.0.so\n"
           "race:libgiolibproxy.so\n"
           "race:libproxy.so\n"
           // The test server writes chunked bodies through a buffer that its threads share.
           "race:libcpp-httplib.so\n";
}
