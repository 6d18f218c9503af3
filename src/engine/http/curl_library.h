// The calls of the transfer library, which is loaded on a thread of its own as the program starts
// instead of with it: it brings some twenty libraries of its own, for protocols and logins that
// the game does not use, and loading them all before the window could open took some ten
// milliseconds.
#pragma once

#include <curl/curl.h>

#include <future>
#include <string>

struct CurlLibrary {
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_nextheader) easy_nextheader = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_global_cleanup) global_cleanup = nullptr;
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_strnequal) strnequal = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_get) url_get = nullptr;
  decltype(&curl_url_set) url_set = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  decltype(&curl_url_cleanup) url_cleanup = nullptr;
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
