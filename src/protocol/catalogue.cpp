#include "protocol/catalogue.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace {

// By the message's class, which needs none of the descriptors that the library would build for
// every message file at once.
using IdsByType = std::unordered_map<std::type_index, int32_t>;

IdsByType IndexIds() {
  IdsByType ids;
  for (const MessageKind& kind : MessageKinds()) {
    if (kind.prototype) ids.emplace(typeid(*kind.prototype), kind.id);
  }
  return ids;
}

}  // namespace

const MessageKind* FindMessageKind(int32_t id) {
  const auto kinds = MessageKinds();
  const auto found = std::ranges::lower_bound(kinds, id, {}, &MessageKind::id);
  return found != kinds.end() && found->id == id ? &*found : nullptr;
}

std::string_view MsgName(int32_t id) {
  const MessageKind* kind = FindMessageKind(id);
  return kind ? kind->name : std::string_view();
}

int32_t MsgId(const msg_base& message) {
  // Never destroyed: a connection's thread may still be decoding while the process exits.
  static const IdsByType& ids = *new IdsByType(IndexIds());
  const auto found = ids.find(typeid(message));
  return found != ids.end() ? found->second : 0;
}

std::unique_ptr<msg_base> NewMessage(int32_t id) {
  const MessageKind* kind = FindMessageKind(id);
  return std::unique_ptr<msg_base>(kind && kind->prototype ? kind->prototype->New() : nullptr);
}
