// Defaults for the AddressSanitizer runtime in the sanitizer build; ASAN_OPTIONS from the environment still
// wins flag by flag.
//
// intercept_tls_get_addr=0: the runtime that comes with this compiler misreads the size of a thread-local
// block that the C library allocates with malloc for a library opened at run time (the software GL driver
// does this on the first frame), and the leak checker's tracer then crashes at exit reading that bogus range.
// Without the interception such blocks are ordinary heap blocks, reached through the thread's own pointers.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
