// The calls of the transfer library, which is loaded on a thread of its own as the program starts
// instead of with it: it brings some twenty libraries of its own, for protocols and logins that
// the game does not use, and loading them all before the window could open took some ten
// milliseconds.
#pragma once

#include <curl/curl.h>

#include <future>
#include <string>

#include "engine/base/loaded_library.h"

// clang-format off
#define CURL_CALLS(X) \
  X(curl_, easy_getinfo) X(curl_, easy_init) X(curl_, easy_nextheader) X(curl_, easy_perform) \
  X(curl_, easy_setopt) X(curl_, easy_strerror) X(curl_, free) X(curl_, global_cleanup) \
  X(curl_, global_init) X(curl_, multi_add_handle) X(curl_, multi_cleanup) \
  X(curl_, multi_info_read) X(curl_, multi_init) X(curl_, multi_perform) X(curl_, multi_poll) \
  X(curl_, multi_remove_handle) X(curl_, slist_append) X(curl_, strnequal) X(curl_, url) \
  X(curl_, url_get) X(curl_, url_set) X(curl_, easy_cleanup) X(curl_, slist_free_all) \
  X(curl_, url_cleanup)
// clang-format on

struct CurlLibrary {
  CURL_CALLS(LIBRARY_CALL)
  // Empty once every call was found.
  std::string problem;

  // Loaded at the first call, on any thread, and kept for the rest of the process, as a library
  // linked with the program would be.
  static const CurlLibrary& Get();
  // Begins to load it on a thread of its own, made now, once `after` is ready. Loading a library
  // keeps every other thread from starting meanwhile, so the threads of the start are made first.
  static void LoadAhead(std::shared_future<void> after);
};

// The library's calls, once it is loaded; throws when it cannot be.
const CurlLibrary& Curl();
