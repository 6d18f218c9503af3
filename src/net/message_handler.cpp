/*
 * Keeps the features' handlers in one shared service and connects them to MsgHandler. Init has
 * each handler bind its message ids, and Dispose takes the bindings away. A bound message is
 * offered to the script layer's replacement first and reaches the native body only if that does
 * not handle it.
 */
#include "net/message_handler.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/service.h"
#include "net/msg_handler.h"
#include "net/net_host.h"
#include "protocol/catalogue.h"
#include "script/hot_fix.h"

namespace {

struct Handlers {
  std::vector<std::unique_ptr<IMessageHandler>> RegersterList;
  std::map<int, int> MessageWaitingPairs;
  std::unordered_map<int, IMessageHandler::Replacement> replacements;
};

// False both when the id has no slot and when the replacement declines, so the caller runs the
// native body in either case.
bool RunReplacement(int msgid, const msg_base& message) {
  const auto& replacements = Service<Handlers>().replacements;
  const auto slot = replacements.find(msgid);
  return slot != replacements.end() && slot->second(message);
}

}  // namespace

void IMessageHandler::UnRigester() {
  for (const int id : ids_) MsgHandler::UnReg(id);
  ids_.clear();
}

void IMessageHandler::Replace(int msgid, Replacement replacement) {
  Service<Handlers>().replacements[msgid] = std::move(replacement);
}

// An id that is unknown, or that has no prototype, counts as a mismatch, which makes On check the
// type of each message instead.
bool IMessageHandler::IsCataloguedAs(int msgid, const google::protobuf::Descriptor* type) {
  const MessageKind* kind = FindMessageKind(msgid);
  return kind && kind->prototype && kind->prototype->GetDescriptor() == type;
}

void IMessageHandler::Bind(int msgid, std::function<void(const msg_base&)> body) {
  if (std::ranges::find(ids_, msgid) == ids_.end()) ids_.push_back(msgid);
  // The replacement is looked up per message, not captured, so Replace takes effect on ids that
  // are already bound.
  MsgHandler::Reg(msgid, {this, [msgid, body = std::move(body)](const msg_base& message) {
                            if (!RunReplacement(msgid, message)) body(message);
                          }});
}

void MessageManger::Add(std::unique_ptr<IMessageHandler> handler) {
  HOTFIX(nullptr, handler);
  Service<Handlers>().RegersterList.push_back(std::move(handler));
}

std::map<int, int>& MessageManger::MessageWaitingPairs() {
  return Service<Handlers>().MessageWaitingPairs;
}

void MessageManger::Init() {
  HOTFIX(nullptr);
  // Runs in the order of adding; a later handler for the same id overwrites the earlier entry in
  // MsgHandler.
  for (const auto& handler : Service<Handlers>().RegersterList) handler->Register();
  for (const auto [request, reply] : MessageWaitingPairs()) MsgHandler::RegWaiting(request, reply);
  // Comes after the native handlers because MsgHandler::RegIL drops the native handler of its id;
  // a native Register after it would put that handler back.
  NetHost::Instance().script.init_message_manager();
}

// The handlers and pairs stay in their lists, so another Init can register them again.
void MessageManger::Dispose() {
  HOTFIX(nullptr);
  for (const auto& handler : Service<Handlers>().RegersterList) handler->UnRigester();
  for (const auto [request, reply] : MessageWaitingPairs())
    MsgHandler::UnRegWaiting(request, reply);
  NetHost::Instance().script.dispose_message_manager();
}
