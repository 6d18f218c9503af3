// Decodes the body of a frame received from a server. Safe on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "protocol/messages_fwd.h"

class MsgParser {
 public:
  // The reply or push of that id; for any other id a msg::MsgbaseReader, whose own id is 0.
  // Never null. Throws CodecError for a malformed body.
  static std::unique_ptr<msg_base> Parse(int32_t msgid, std::string_view body);
};
