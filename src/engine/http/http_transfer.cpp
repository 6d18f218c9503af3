/*
 * Configures one libcurl handle from an HttpRequest and turns what the library reports into an
 * HttpResponse. The constructor sets the options; the exchange is then driven from outside through
 * Handle(). While it runs, libcurl calls OnData, which reads the status and headers at the first
 * body byte and then gathers the body. The driver ends it by passing the result code to Finish,
 * which settles the state. libcurl holds pointers into this object, so it must outlive the
 * exchange.
 */
#include "engine/http/http_transfer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/http/curl_library.h"

namespace {

constexpr long kMaxRedirects = 5;
constexpr double kLongestLimit = 24 * 60 * 60;

long Milliseconds(double seconds) {
  // Rounds up, so that a small limit does not become 0, as if none had been set: 0.0004 s gives 1.
  // The cap keeps the result at 86,400,000 or less, which fits a 32-bit long.
  return seconds > 0 ? std::lround(std::ceil(std::min(seconds, kLongestLimit) * 1000)) : 0;
}

// A proxy named by the environment could not reach this machine's own servers.
bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(Curl().url(), Curl().url_cleanup);
  char* host = nullptr;
  Curl().url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  // A URL that does not parse leaves no host to get, so it counts as not loopback.
  if (Curl().url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
  const std::string name = host;
  Curl().free(host);
  return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

// Timeouts do not come here: Finish gives them states of their own.
HttpFailure Classify(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::NameResolution;
    case CURLE_COULDNT_CONNECT: return HttpFailure::Connect;
    case CURLE_PEER_FAILED_VERIFICATION: return HttpFailure::UntrustedCertificate;
    case CURLE_SSL_CONNECT_ERROR: return HttpFailure::SecureChannel;
    case CURLE_SEND_ERROR: return HttpFailure::Send;
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING: return HttpFailure::Receive;
    case CURLE_WRITE_ERROR: return HttpFailure::TooLarge;  // Only OnData refuses bytes.
    default: return HttpFailure::Other;
  }
}

}  // namespace

// Members are destroyed in reverse order, so the handle goes before the header list, the error
// buffer and the request that it points to.
HttpTransfer::HttpTransfer(HttpRequest request, bool streamed)
    : request_(std::move(request)),
      streamed_(streamed),
      header_lines_(nullptr, Curl().slist_free_all),
      handle_(Curl().easy_init(), Curl().easy_cleanup) {
  static_assert(sizeof(error_text_) >= CURL_ERROR_SIZE);
  if (!handle_) throw std::bad_alloc();
  CURL* curl = Handle();
  Curl().easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
  Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A verified exchange is never redirected to an unverified one.
  const bool secure = Curl().strnequal(request_.url.c_str(), "https:", sizeof("https:") - 1);
  Curl().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  Curl().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // An empty proxy name overrides the proxy variables of the environment.
  if (IsLoopback(request_.url)) Curl().easy_setopt(curl, CURLOPT_PROXY, "");
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // The option is read as a variadic long, so the int has to be widened here.
  Curl().easy_setopt(curl, CURLOPT_BUFFERSIZE, long{request_.read_size});
  Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text_.data());
  Curl().easy_setopt(curl, CURLOPT_PRIVATE, this);
  Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
  Curl().easy_setopt(curl, CURLOPT_WRITEDATA, this);
  SetMessage();
  SetLimits();
}

void HttpTransfer::SetMessage() {
  CURL* curl = Handle();
  if (request_.method == "HEAD") {
    Curl().easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (request_.method != "GET") {
    // libcurl does not copy these bytes, so request_.body must stay unchanged. The explicit size
    // lets the body contain zero bytes. This option also makes the request a POST; for a PUT, only
    // the method's name is replaced below.
    Curl().easy_setopt(curl, CURLOPT_POSTFIELDS, request_.body.data());
    Curl().easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
    if (request_.method != "POST") {
      Curl().easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
  }
  for (const auto& [name, value] : request_.headers) {
    std::string line = name + ": " + value;
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });  // One header, one line.
    // The list is released before it grows, since reset() would otherwise free the very list that
    // it is given.
    header_lines_.reset(Curl().slist_append(header_lines_.release(), line.c_str()));
  }
  Curl().easy_setopt(curl, CURLOPT_HTTPHEADER, header_lines_.get());
}

void HttpTransfer::SetLimits() {
  CURL* curl = Handle();
  Curl().easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeout));
  Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connect_timeout));
  if (const long stall = Milliseconds(request_.stall_timeout)) {
    Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // This option takes whole seconds, so the limit is rounded up: 1500 ms becomes 2 s below one
    // byte per second.
    Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, (stall + 999) / 1000);
  }
}

size_t HttpTransfer::OnData(char* data, size_t, size_t size, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  if (!transfer.HasHeaders()) transfer.ReadHeaders();
  std::string& body = transfer.response_.body;
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, reported as
  // TooLarge. A body of exactly the maximum still passes.
  if (!transfer.streamed_ && body.size() + size > transfer.request_.max_body_size) return 0;
  body.append(data, size);
  transfer.received_ += static_cast<int64_t>(size);
  return size;
}

// Called at the first byte of the body or at the end, when redirects are behind us.
void HttpTransfer::ReadHeaders() {
  long status = 0;
  curl_off_t length = -1;
  Curl().easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  Curl().easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  response_.status = static_cast<int>(status);
  response_.content_length = length;
  curl_header* header = nullptr;
  // -1 selects the last request of a redirect chain, so headers of the replies before it are left
  // out.
  while ((header = Curl().easy_nextheader(Handle(), CURLH_HEADER, -1, header))) {
    response_.headers.emplace_back(header->name, header->value);
  }
}

void HttpTransfer::Finish(int code) {
  const auto result = static_cast<CURLcode>(code);
  if (result == CURLE_OK) {
    // A reply without a body, as to HEAD, never reached OnData.
    if (!HasHeaders()) ReadHeaders();
    response_.state = HttpState::Finished;
    return;
  }
  response_.error = error_text_[0] ? error_text_.data() : Curl().easy_strerror(result);
  if (result == CURLE_OPERATION_TIMEDOUT) {
    long bytes_sent = 0;
    Curl().easy_getinfo(Handle(), CURLINFO_REQUEST_SIZE, &bytes_sent);
    // If no request bytes went out, time ran out while still connecting.
    response_.state = bytes_sent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
  } else {
    response_.state = HttpState::Error;
    response_.failure = Classify(result);
  }
}
