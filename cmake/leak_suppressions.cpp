// Leaks that the sanitized builds leave to the system libraries that hold them. The window system's
// message bus keeps a buffer to the end of the process; a leak of our own still fails the run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
