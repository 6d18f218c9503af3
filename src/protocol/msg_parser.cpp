#include "protocol/msg_parser.h"

#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/generic.pb.h"

std::unique_ptr<msg_base> MsgParser::Parse(int32_t msgid, std::string_view body) {
  const MessageKind* kind = FindMessageKind(msgid);
  std::unique_ptr<msg_base> message(kind && kind->IsReply() ? kind->prototype->New()
                                                            : new msg::MsgbaseReader);
  DecodeMessage(body, *message);
  return message;
}
