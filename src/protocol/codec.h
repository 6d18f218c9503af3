// Turns records into frame bodies and back. Nothing else calls the library's parse and serialise
// functions, because the servers treat `required` more loosely than the library does.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/messages_fwd.h"

// Its text names the record but never quotes the body, which may hold a token or a password.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Required numbers and flags that were never set are written as 0, at any depth. Required texts
// and records that were never set are left out.
std::string EncodeMessage(const msg_base& message);

// Replaces the contents of `message`. Missing required fields are accepted, and unknown fields are
// kept for the next encoding. Throws CodecError for a truncated or malformed body.
void DecodeMessage(std::string_view body, msg_base& message);

// The record as JSON under its own field names, for log lines; "{}" when it cannot be written.
// Not for records that may hold a token or a password.
std::string MessageToJson(const msg_base& message);

template <class T>
T DecodeMessage(std::string_view body) {
  T message;
  DecodeMessage(body, message);
  return message;
}
