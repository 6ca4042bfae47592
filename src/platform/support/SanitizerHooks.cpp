// Only in the sanitizer build: libraries that the platform's libraries load at run time (drivers, back ends)
// stay loaded to the end, so that the leak check can still name them in lsan.supp instead of reporting an
// unknown module.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) { return 0; }
#endif
