#include "hotupdate/message_adapter.h"

#include <fmt/core.h>

#include <algorithm>

#include "net/msg_handler.h"
#include "protocol/catalogue.h"

const MessageKind& MessageKindNamed(std::string_view name) {
  const auto kind = std::ranges::find(MessageKinds(), name, &MessageKind::name);
  if (kind == MessageKinds().end() || !kind->prototype) {
    throw ScriptError(fmt::format("there is no message {}", name));
  }
  return *kind;
}

void IMessageHandlerAdapter::RegIL(int msgid, Callback<void(const Payload&)> body) {
  MsgHandler::RegIL(msgid, {this, std::move(body)});
}

void IMessageHandlerAdapter::UnRegIL(int msgid) {
  MsgHandler::UnRegIL(msgid, {this, [] {}});
}

void IMessageHandlerAdapter::Invoke(std::string_view method) {
  if (!script_.Forward(method)) {
    throw ScriptError(fmt::format("{} does not define {}", script_.ClassName(), method));
  }
}
