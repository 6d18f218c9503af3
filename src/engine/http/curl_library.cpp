#include "engine/http/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>

#include "engine/base/service.h"

namespace {

constexpr char kLibrary[] = "libcurl.so.4";

CurlLibrary Load() {
  CurlLibrary library;
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    library.problem = dlerror();
    return library;
  }
  const auto find = [&]<class Call>(Call& call, const char* name) {
    call = reinterpret_cast<Call>(dlsym(handle, name));
    if (!call && library.problem.empty())
      library.problem = std::string(kLibrary) + " lacks " + name;
  };
  find(library.easy_getinfo, "curl_easy_getinfo");
  find(library.easy_init, "curl_easy_init");
  find(library.easy_nextheader, "curl_easy_nextheader");
  find(library.easy_perform, "curl_easy_perform");
  find(library.easy_setopt, "curl_easy_setopt");
  find(library.easy_strerror, "curl_easy_strerror");
  find(library.free, "curl_free");
  find(library.global_cleanup, "curl_global_cleanup");
  find(library.global_init, "curl_global_init");
  find(library.multi_add_handle, "curl_multi_add_handle");
  find(library.multi_cleanup, "curl_multi_cleanup");
  find(library.multi_info_read, "curl_multi_info_read");
  find(library.multi_init, "curl_multi_init");
  find(library.multi_perform, "curl_multi_perform");
  find(library.multi_poll, "curl_multi_poll");
  find(library.multi_remove_handle, "curl_multi_remove_handle");
  find(library.slist_append, "curl_slist_append");
  find(library.strnequal, "curl_strnequal");
  find(library.url, "curl_url");
  find(library.url_get, "curl_url_get");
  find(library.url_set, "curl_url_set");
  find(library.easy_cleanup, "curl_easy_cleanup");
  find(library.slist_free_all, "curl_slist_free_all");
  find(library.url_cleanup, "curl_url_cleanup");
  return library;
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
