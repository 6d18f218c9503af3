/*
 * Lets scripts encode, decode and send protocol messages, handle incoming ones, and set the
 * waiting pairs and waiting hooks. Outgoing tables become messages through Compose, and replies
 * come back as script values. What a script registers is tied to a lifetime: a function's own
 * life, the layer's release, or a scope for each hook. Registration and removal must therefore
 * find the same life, and the release callbacks undo changes made to the shared waiting map.
 */
#include <google/protobuf/message.h>

#include "hotupdate/exports/exports.h"
#include "hotupdate/expose.h"
#include "hotupdate/message_adapter.h"
#include "hotupdate/script_layer.h"
#include "hotupdate/script_lives.h"
#include "net/msg_handler.h"
#include "net/net.h"
#include "net/net_events.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"

namespace {

// Goes from name to id, to an empty message, to one filled from the table, and hands ownership to
// the caller. Messages.Encode and Net.Request share it, so a table means the same to both.
std::unique_ptr<msg_base> Compose(std::string_view name, const ScriptValue& fields) {
  auto message = NewMessage(MessageKindNamed(name).id);
  FillMessage(fields, *message);
  return message;
}

ScriptValue Decode(int id, std::string_view body) {
  const auto message = NewMessage(id);
  // An id that yields no message object gives the script nil, and the body is left unread.
  if (!message) return {};
  DecodeMessage(body, *message);
  return ToScript(*message);
}

// The handler lasts as long as the layer, and its ids end with it.
Ref<IMessageHandlerAdapter> NewHandler(std::string class_name) {
  // The release callback does nothing when run; it is there for its capture, which holds the
  // shared pointer. Without it the handler's local owner would be gone as soon as this function
  // returns.
  const auto handler = std::make_shared<IMessageHandlerAdapter>(std::move(class_name));
  ScriptLayer::Instance().OnRelease([handler] {});
  return handler.get();
}

// The registration is owned by the life of the script function itself. UnregisterFunction looks up
// that same life, so a script must pass the same function to both.
void RegisterFunction(int msgid, const ScriptValue& handler) {
  const ScriptValue::Function& function = handler.AsFunction();
  MsgHandler::RegIL(msgid, {LifeOf(function),
                            [function](const Payload& message) { function({ToScript(message)}); }});
}

void UnregisterFunction(int msgid, const ScriptValue& handler) {
  // A function with no recorded life has nothing to remove, so the call does nothing. The callback
  // passed for removal has an empty body: it is the life that tells which registration is meant.
  if (const auto life = FindLifeOf(handler.AsFunction()))
    MsgHandler::UnRegIL(msgid, {*life, [] {}});
}

ScriptValue WaitingPairs() {
  // A snapshot of the map: changing the returned table leaves the client's pairs alone until it is
  // given to SetMessageWaitingPairs.
  ScriptValue::Table pairs;
  for (const auto [request, reply] : MessageManger::MessageWaitingPairs()) {
    pairs.fields.emplace_back(ToScript(request), ToScript(reply));
  }
  return ScriptValue::OfTable(std::move(pairs));
}

// The map as the layer gives it, request id to reply id, in place of the one before. What the
// layer put in leaves with it.
void SetWaitingPairs(const ScriptValue& given) {
  std::map<int, int> pairs;
  if (!given.IsNil()) {
    const ScriptValue::Table& table = given.AsTable();
    // Values stored in the list part have lost their keys, which count from 1, so the index is
    // shifted back: items { 20, 30 } give 1 to 20 and 2 to 30. Keyed entries follow in the next
    // loop and win if an id occurs in both.
    for (std::size_t i = 0; i < table.items.size(); ++i) {
      pairs[static_cast<int>(i + 1)] = FromScript<int>(table.items[i]);
    }
    for (const auto& [request, reply] : table.fields) {
      pairs[FromScript<int>(request)] = FromScript<int>(reply);
    }
  }
  // The assignment drops pairs from any source, and nil empties the map.
  MessageManger::MessageWaitingPairs() = pairs;
  ScriptLayer::Instance().OnRelease([pairs] {
    for (const auto [request, reply] : pairs) {
      const auto kept = MessageManger::MessageWaitingPairs().find(request);
      // Only a pair that still has the reply set by this call is removed. If 5 was paired with 6
      // here and with 7 later, the release finds 7 and leaves it in place.
      if (kept != MessageManger::MessageWaitingPairs().end() && kept->second == reply) {
        MessageManger::MessageWaitingPairs().erase(kept);
        MsgHandler::UnRegWaiting(request, reply);
      }
    }
  });
}

void ExposeHandlers() {
  Expose("MsgHandler.RegIL", &RegisterFunction);
  Expose("MsgHandler.UnRegIL", &UnregisterFunction);
  Expose("MessageManger.MessageWaitingPairs", &WaitingPairs);
  Expose("MessageManger.SetMessageWaitingPairs", &SetWaitingPairs);

  Expose("MessageManger.NewHandler", &NewHandler);
  Expose("MessageManger.AddWaitingPair", [](int request, int reply) {
    // A request has one reply in this map: adding 5 with 6 and then 5 with 7 leaves 7.
    MessageManger::MessageWaitingPairs()[request] = reply;
    ScriptLayer::Instance().OnRelease([request, reply] {
      MessageManger::MessageWaitingPairs().erase(request);
      MsgHandler::UnRegWaiting(request, reply);
    });
  });
  Expose("MsgHandler.RegWaiting", &MsgHandler::RegWaiting);
  Expose("MsgHandler.UnRegWaiting", &MsgHandler::UnRegWaiting);

  ExposeMethod("Register", &IMessageHandlerAdapter::Register);
  ExposeMethod("UnRigester", &IMessageHandlerAdapter::UnRigester);
  ExposeMethod("RegIL", &IMessageHandlerAdapter::RegIL);
  ExposeMethod("UnRegIL", &IMessageHandlerAdapter::UnRegIL);
  ExposeMethod("ToString", &IMessageHandlerAdapter::ToString);
}

// Binding a hook again replaces what the layer bound to it before; nil leaves it unbound.
template <class... Args>
void SetHook(Signal<Args...>& signal, const ScriptValue& listener) {
  // Keyed by the signal's address, so hooks with the same argument types, which share this map,
  // still have a scope each.
  static std::map<const void*, Scope> bound;
  Scope& life = bound[&signal];
  // Ending the scope comes first: it lets go of the earlier listener even when the new one is nil,
  // and the new owner is taken from the scope only afterwards.
  life.End();
  if (listener.IsNil()) return;
  const auto hook = FromScript<Callback<void(Args...)>>(listener);
  signal.Add({Owner(life), [hook](Args... args) { hook(std::forward<Args>(args)...); }});
}

// CommonEvent.SetShowWaiting(f) and the others, one for each hook, and Bind with all of them.
template <class Events>
void ExposeWaitingHooks(const std::string& name) {
  // The reference to name is used only during this call. The exposed function outlives it, and so
  // it captures just the member pointer and fetches the instance when it runs.
  const auto hook = [&name](const std::string& hook_name, auto member) {
    Expose(name + ".Set" + hook_name,
           [member](const ScriptValue& f) { SetHook(Events::Instance().*member, f); });
  };
  hook("ShowWaiting", &WaitingEvents::ShowWaiting);
  hook("HideWaiting", &WaitingEvents::HideWaiting);
  hook("ShowWaitingWithTimeout", &WaitingEvents::ShowWaitingWithTimeout);
  hook("PrintErrorCode", &WaitingEvents::PrintErrorCode);
  hook("MustUpdateNewVersion", &WaitingEvents::MustUpdateNewVersion);
  hook("DebugLogAction", &WaitingEvents::DebugLogAction);
  // Sets all six hooks at once. One missing from the table reads as nil and is unbound, so binding
  // { ShowWaiting = f } also clears the other five. A new hook needs a line here and one above.
  Expose(name + ".Bind", [](const ScriptValue& hooks) {
    WaitingEvents& events = Events::Instance();
    SetHook(events.ShowWaiting, hooks["ShowWaiting"]);
    SetHook(events.HideWaiting, hooks["HideWaiting"]);
    SetHook(events.ShowWaitingWithTimeout, hooks["ShowWaitingWithTimeout"]);
    SetHook(events.PrintErrorCode, hooks["PrintErrorCode"]);
    SetHook(events.MustUpdateNewVersion, hooks["MustUpdateNewVersion"]);
    SetHook(events.DebugLogAction, hooks["DebugLogAction"]);
  });
}

}  // namespace

void ExposeNetwork() {
  Expose("Messages.Id", [](std::string_view name) { return MessageKindNamed(name).id; });
  Expose("Messages.Encode", [](std::string_view name, const ScriptValue& fields) {
    return EncodeMessage(*Compose(name, fields));
  });
  Expose("Messages.Decode", &Decode);

  // Takes a body that is already encoded, such as the result of Messages.Encode, whereas
  // Net.Request starts from a name and a table.
  Expose("Net.Send", [](int id, std::string_view body, bool wait) { Net::Send(id, body, wait); });
  Expose("Net.Request", [](std::string_view name, const ScriptValue& fields, bool wait) {
    Net::Send(*Compose(name, fields), wait);
  });

  ExposeHandlers();
  ExposeWaitingHooks<CommonEvent>("CommonEvent");
  ExposeWaitingHooks<NewChatCommonEvent>("NewChatCommonEvent");
}
