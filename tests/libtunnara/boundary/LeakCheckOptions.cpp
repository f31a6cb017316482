// The WebRTC engine allocates through OpenSSL, which has no frame pointers: the fast unwinder
// stops there, and what GLib and GStreamer keep for the life of the process no longer matches
// the project's leak suppressions. This program unwinds every allocation in full.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
