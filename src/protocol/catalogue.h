// Looks messages up by id, and ids up by message. Safe on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "protocol/messages_fwd.h"

// One constant of MsgDef.
struct MessageKind {
  int32_t id;
  std::string_view name;
  const msg_base* prototype;  // null for the two ids that are named after nested records

  bool IsRequest() const { return name.starts_with("CS"); }
  bool IsReply() const { return name.starts_with("SC"); }  // pushes count as replies
};

// Every kind, by rising id.
std::span<const MessageKind> MessageKinds();

// Null for an id that MsgDef does not have.
const MessageKind* FindMessageKind(int32_t id);

// The name of the id's constant; empty for an unknown id.
std::string_view MsgName(int32_t id);

// The _msgid() of the message's class: 0 for a nested record.
int32_t MsgId(const msg_base& message);

// A fresh request or reply; null when no message travels under the id.
std::unique_ptr<msg_base> NewMessage(int32_t id);
