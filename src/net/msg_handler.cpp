/*
 * Holds the tables that say who handles each message id, and calls those handlers. Registration on
 * the main thread changes the handler tables, and UpdateRoute condenses them into routes, which
 * tell a reading thread whether to parse a frame natively, pass it to the script layer or drop it.
 * Reading threads work from their own copy of the routes, renewed by Refresh when the version has
 * changed. Decoded messages are then dispatched through RealCall and CallIL, while SendCall starts
 * the waiting for requests that expect a reply.
 */
#include "net/msg_handler.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "net/net.h"
#include "net/net_events.h"
#include "net/net_host.h"
#include "protocol/catalogue.h"
#include "protocol/msg_parser.h"

namespace {

constexpr float kResendAfterSeconds = 10;

// Numbers every state of the routes in the process, across registries.
uint64_t NewRoutesVersion() {
  static std::atomic<uint64_t> last = 0;
  // The first number given is 1. Counting per registry would start over with a new one, whose
  // number could then match that of an old copy. Relaxed order is enough to keep the numbers
  // distinct.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The routes mirror the two handler tables for the reading threads; the rest is the main thread's.
struct Registry {
  // Guards `routes` only; the version is atomic so that Refresh can compare it without the lock.
  std::mutex mutex;
  std::unordered_map<int, MsgHandler::Route> routes;
  std::atomic<uint64_t> routes_version = NewRoutesVersion();  // Anew whenever a route changes.
  std::unordered_map<int, MsgHandler::Handler> Dict;
  std::unordered_map<int, std::vector<MsgHandler::ScriptHandler>> ilDict;
  std::set<int> OutMsgSet;
  std::set<int> InMsgSet;
  Signal<int, const msg_base&> on_handled;
};

Registry& Tables() { return Service<Registry>(); }

void Trace(std::string_view what, int msgid) {
  // Tested first, so that no text is formatted when Info is off.
  if (!IsLogged(LogLevel::Info)) return;
  MsgHandler::Log(
      fmt::format("[MsgHandler]============[{}]:{}", what, MsgHandler::GetMsgdef(msgid)));
}

void UpdateRoute(int msgid) {
  Registry& tables = Tables();
  const MessageKind* kind = FindMessageKind(msgid);
  // A native prototype needs both a handler and a catalogue entry that is a reply. An id with only
  // a script entry gets {nullptr, true}.
  const bool native = tables.Dict.contains(msgid) && kind && kind->IsReply();
  const MsgHandler::Route route{native ? kind->prototype : nullptr, tables.ilDict.contains(msgid)};
  const std::scoped_lock lock(tables.mutex);
  MsgHandler::Route& kept = tables.routes[msgid];
  // An unchanged route keeps the version, which spares the reading threads a copy of the whole
  // table.
  if (kept.prototype == route.prototype && kept.to_script == route.to_script) return;
  kept = route;
  // Stored while the lock is held, so that a table copied under the lock matches the version read
  // with it.
  tables.routes_version.store(NewRoutesVersion(), std::memory_order_release);
}

}  // namespace

void MsgHandler::Reg(int msgid, Handler func) {
  Tables().Dict[msgid] = std::move(func);
  UpdateRoute(msgid);
}

void MsgHandler::UnReg(int msgid) {
  Tables().Dict.erase(msgid);
  UpdateRoute(msgid);
}

std::vector<int> MsgHandler::RegisteredIds() {
  std::vector<int> ids;
  for (const auto& [id, handler] : Tables().Dict) ids.push_back(id);
  // The hash map has no useful order of its own.
  std::ranges::sort(ids);
  return ids;
}

void MsgHandler::RegIL(int msgid, ScriptHandler func) {
  // Registering the same owner and key again replaces the earlier handler and moves it to the end
  // of the list.
  UnRegIL(msgid, func);
  Tables().ilDict[msgid].push_back(std::move(func));
  // Removes the native handler, and publishes the new route through UpdateRoute. It has to follow
  // the push, because the route is worked out from ilDict.
  UnReg(msgid);
}

void MsgHandler::UnRegIL(int msgid, const ScriptHandler& func) {
  const auto entry = Tables().ilDict.find(msgid);
  if (entry == Tables().ilDict.end()) return;
  // Also sweeps out handlers that have become empty. The entry itself stays even with no handlers
  // left, hence the test for an empty list in CallIL.
  std::erase_if(entry->second, [&](const ScriptHandler& each) {
    return !each || (each.GetOwner() == func.GetOwner() && each.Key() == func.Key());
  });
}

std::unique_ptr<msg_base> MsgHandler::ParseMessage(int msgid, std::string_view body) {
  return RouteOf(msgid).prototype ? MsgParser::Parse(msgid, body) : nullptr;
}

MsgHandler::Route MsgHandler::RouteOf(int msgid) {
  Registry& tables = Tables();
  const std::scoped_lock lock(tables.mutex);
  const auto route = tables.routes.find(msgid);
  return route == tables.routes.end() ? Route() : route->second;
}

void MsgHandler::Routes::Refresh() {
  Registry& tables = Tables();
  if (tables.routes_version.load(std::memory_order_acquire) == version_) return;
  const std::scoped_lock lock(tables.mutex);
  routes_ = tables.routes;
  // Read again under the lock: if the test above saw 5 and a writer then published 6, the table
  // copied is that of 6 and must be recorded as such.
  version_ = tables.routes_version.load(std::memory_order_relaxed);
}

MsgHandler::Route MsgHandler::Routes::Of(int msgid) const {
  const auto route = routes_.find(msgid);
  return route == routes_.end() ? Route() : route->second;
}

Payload MsgHandler::ParseILMesage(int msgid, std::string_view body) {
  return RouteOf(msgid).to_script ? NetHost::Instance().script.parse(msgid, body) : Payload();
}

void MsgHandler::RealCall(int msgid, const msg_base& msg) {
  Trace("RecvMsg", msgid);
  const auto& handlers = Tables().Dict;
  if (const auto entry = handlers.find(msgid); entry != handlers.end()) {
    entry->second(msg);
    // Emitted after the handler returns, so listeners see its effects; an id without a handler
    // emits nothing.
    OnHandled().Emit(msgid, msg);
  } else {
    Log(fmt::format("[MsgHandler]============[Msg Not Register]:{}", msgid));
  }
}

Signal<int, const msg_base&>& MsgHandler::OnHandled() { return Tables().on_handled; }

void MsgHandler::CallIL(int msgid, const Payload& msg) {
  const auto entry = Tables().ilDict.find(msgid);
  if (entry == Tables().ilDict.end() || entry->second.empty()) return;
  Trace("RecvILsg", msgid);
  const std::vector<ScriptHandler> handlers = entry->second;  // A handler may change the list.
  for (const ScriptHandler& handler : handlers) Guarded(GetMsgdef(msgid), [&] { handler(msg); });
}

void MsgHandler::SendCall(int msgid, const msg_base& msg) {
  Trace("SendMsg", msgid);
  if (!ContainsOut(msgid)) return;
  // The resend may run after the caller's message is gone, so the callback shares ownership of a
  // copy.
  const std::shared_ptr<msg_base> copy(msg.New());
  copy->CopyFrom(msg);
  CommonEvent::Instance().ShowWaitingWithTimeout.Emit(
      kResendAfterSeconds, {Owner::Forever(), [copy] { Net::Send(*copy, true); }});
}

// The two ids go into separate sets and their pairing is not kept: after (10, 11) and (20, 21),
// ContainsIn(21) is true whichever request is waiting.
void MsgHandler::RegWaiting(int outMsg, int inMsg) {
  Tables().OutMsgSet.insert(outMsg);
  Tables().InMsgSet.insert(inMsg);
}

void MsgHandler::UnRegWaiting(int outMsg, int inMsg) {
  Tables().OutMsgSet.erase(outMsg);
  Tables().InMsgSet.erase(inMsg);
}

bool MsgHandler::ContainsOut(int outMsg) { return Tables().OutMsgSet.contains(outMsg); }
bool MsgHandler::ContainsIn(int inMsg) { return Tables().InMsgSet.contains(inMsg); }

std::string MsgHandler::GetMsgdef(int msgid) {
  const std::string_view name = MsgName(msgid);
  // An id without a name is shown as its number, so 1234 gives "1234".
  return name.empty() ? std::to_string(msgid) : std::string(name);
}

void MsgHandler::Log(std::string_view content) {
  // Nothing is written during a battle, which silences Trace as well.
  if (!NetHost::Instance().game.is_in_battle()) WriteLog(LogLevel::Info, content);
}
