#include "engine/http/curl_library.h"

#include <stdexcept>

#include "engine/base/loaded_library.h"
#include "engine/base/service.h"

namespace {

constexpr char kLibrary[] = "libcurl.so.4";

CurlLibrary Load() {
  CurlLibrary calls;
  LoadedLibrary library(kLibrary);
  library.Find(calls.easy_getinfo, "curl_easy_getinfo");
  library.Find(calls.easy_init, "curl_easy_init");
  library.Find(calls.easy_nextheader, "curl_easy_nextheader");
  library.Find(calls.easy_perform, "curl_easy_perform");
  library.Find(calls.easy_setopt, "curl_easy_setopt");
  library.Find(calls.easy_strerror, "curl_easy_strerror");
  library.Find(calls.free, "curl_free");
  library.Find(calls.global_cleanup, "curl_global_cleanup");
  library.Find(calls.global_init, "curl_global_init");
  library.Find(calls.multi_add_handle, "curl_multi_add_handle");
  library.Find(calls.multi_cleanup, "curl_multi_cleanup");
  library.Find(calls.multi_info_read, "curl_multi_info_read");
  library.Find(calls.multi_init, "curl_multi_init");
  library.Find(calls.multi_perform, "curl_multi_perform");
  library.Find(calls.multi_poll, "curl_multi_poll");
  library.Find(calls.multi_remove_handle, "curl_multi_remove_handle");
  library.Find(calls.slist_append, "curl_slist_append");
  library.Find(calls.strnequal, "curl_strnequal");
  library.Find(calls.url, "curl_url");
  library.Find(calls.url_get, "curl_url_get");
  library.Find(calls.url_set, "curl_url_set");
  library.Find(calls.easy_cleanup, "curl_easy_cleanup");
  library.Find(calls.slist_free_all, "curl_slist_free_all");
  library.Find(calls.url_cleanup, "curl_url_cleanup");
  calls.problem = library.Problem();
  return calls;
}

struct LoadingAhead {
  std::future<void> loading;
};

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary library = Load();
  return library;
}

void CurlLibrary::LoadAhead(std::shared_future<void> after) {
  LoadingAhead& ahead = Service<LoadingAhead>();
  if (ahead.loading.valid()) return;
  ahead.loading = std::async(std::launch::async, [after = std::move(after)] {
    if (after.valid()) after.wait();
    Get();
  });
}

const CurlLibrary& Curl() {
  const CurlLibrary& library = CurlLibrary::Get();
  if (!library.problem.empty())
    throw std::runtime_error("Cannot make HTTP requests: " + library.problem);
  return library;
}
