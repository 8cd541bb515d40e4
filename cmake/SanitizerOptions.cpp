// Linked into every program of a sanitizer build.

/// GCC 12's sanitizer guesses the bounds of a plug-in's thread-local storage from the way an older glibc laid
/// it out. Now and then the guess is wrong, and the leak check then crashes at exit.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
