/*
 * Opens a shared library with dlopen and looks up its symbols, keeping the first failure as text.
 */
#include "engine/base/loaded_library.h"

#include <dlfcn.h>

LoadedLibrary::LoadedLibrary(const char* file)
    : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_) return;
  const char* why = dlerror();
  problem_ = why ? why : file_ + " cannot be opened";
}

void* LoadedLibrary::Symbol(const char* name) {
  if (!handle_) return nullptr;
  void* symbol = dlsym(handle_, name);
  // Later misses still return null but leave the first problem in place.
  if (!symbol && problem_.empty()) problem_ = file_ + " lacks " + name;
  return symbol;
}
