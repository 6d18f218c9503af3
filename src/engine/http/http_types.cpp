/*
 * Puts HTTP states and failed responses into words, and encodes text for use in a URL.
 */
#include "engine/http/http_types.h"

#include <fmt/format.h>

std::string_view HttpStateName(HttpState state) {
  switch (state) {
    case HttpState::Processing: return "Processing";
    case HttpState::Finished: return "Finished";
    case HttpState::TimedOut: return "TimedOut";
    case HttpState::ConnectionTimedOut: return "ConnectionTimedOut";
    case HttpState::Error: break;
  }
  return "Error";
}

std::string HttpResponse::Problem() const {
  // A finished reply carries no error text, so a 404 reads "HTTP status 404".
  return error.empty() ? fmt::format("HTTP status {}", status) : error;
}

std::string UrlEncode(std::string_view text, std::string_view keep) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != kUnreserved.npos || keep.find(c) != keep.npos) {
      encoded += c;
    } else {
      // The cast keeps bytes above 127 from turning negative: a UTF-8 "é" becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}
