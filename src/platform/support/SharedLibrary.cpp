/*
 * Loads a library with its symbols resolved at once, so that a gap shows in Open and not at a
 * later call; without a handle, lookups give null.
 */
#include "platform/support/SharedLibrary.h"

#include <dlfcn.h>

namespace korvath {

bool SharedLibrary::Open(const char* file, std::string& why) {
  _handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (_handle) return true;
  const char* reason = dlerror();
  why = reason ? reason : "unknown";
  return false;
}

void* SharedLibrary::Symbol(const char* name) const { return _handle ? dlsym(_handle, name) : nullptr; }

}  // namespace korvath
