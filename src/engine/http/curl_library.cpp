/*
 * Loads the library once, in Get; LoadAhead has another thread do so early, and Curl turns a
 * failed load into an exception.
 */
#include "engine/http/curl_library.h"

#include <stdexcept>

#include "engine/base/service.h"

namespace {

constexpr char kLibrary[] = "libcurl.so.4";

struct LoadingAhead {
  std::future<void> loading;
};

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary library = LoadLibraryCalls<CurlLibrary>(
      kLibrary, [](LoadedLibrary& library, CurlLibrary& calls) { CURL_CALLS(FIND_LIBRARY_CALL) });
  return library;
}

void CurlLibrary::LoadAhead(std::shared_future<void> after) {
  // Held beyond this call, because a future from std::async waits in its destructor: a local one
  // would block here until the loading ended.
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
