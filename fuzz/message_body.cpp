// Any body under any id either fails to parse or, once parsed, encodes to a stable form.

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/generic.pb.h"
#include "protocol/msg_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  SetLogEcho(false);
  const auto kinds = MessageKinds();
  const int32_t id = kinds[(data[0] << 8 | data[1]) % kinds.size()].id;

  std::string encoded;
  try {
    encoded =
        EncodeMessage(*MsgParser::Parse(id, {reinterpret_cast<const char*>(data + 2), size - 2}));
  } catch (const CodecError&) {
    return 0;
  }
  if (EncodeMessage(*MsgParser::Parse(id, encoded)) != encoded) std::abort();
  return 0;
}
