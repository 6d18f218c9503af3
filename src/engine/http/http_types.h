// What an HTTP request asks for and what came of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpNotFound = 404;

// Only http and https are spoken. Redirects are followed, nothing is cached, and a server's
// certificate and host name are always verified.
struct HttpRequest {
  std::string url;
  std::string method = "GET";
  HttpHeaders headers = {};
  std::string body = {};
  // Limits in real seconds, 0 for none: on the whole exchange, on connecting, and on silence.
  double timeout = 0;
  double connect_timeout = 0;
  double stall_timeout = 0;
  // The most that is read from the connection at once.
  int read_size = 64 * 1024;
  // A body that is collected, not streamed, fails beyond this size.
  size_t max_body_size = size_t{64} << 20;
};

// Finished means that a whole reply arrived, whatever its status.
enum class HttpState { Processing, Finished, Error, TimedOut, ConnectionTimedOut };

// "Finished", "Error", "TimedOut" and so on.
std::string_view HttpStateName(HttpState state);

// What went wrong when the state is Error.
enum class HttpFailure {
  None,
  NameResolution,
  Connect,
  UntrustedCertificate,
  SecureChannel,
  Send,
  Receive,
  TooLarge,
  Other,
};

struct HttpResponse {
  HttpState state = HttpState::Processing;
  int status = 0;
  HttpHeaders headers;
  int64_t content_length = -1;  // As announced; -1 when it was not.
  std::string body;
  HttpFailure failure = HttpFailure::None;
  std::string error;

  bool Ok() const { return state == HttpState::Finished && status == kHttpOk; }
  // Why it is not Ok(): the error, or else the status.
  std::string Problem() const;
};

// Percent-encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string UrlEncode(std::string_view text, std::string_view keep = {});
