// The base of a feature's server handler, and the list of them all.
//
//   class SCHeroHandler final : public IMessageHandler {
//    public:
//     void Register() override {
//       On(&SCHeroHandler::OnSCHeroUpdate);  // a method, static or not
//       On<msg::SCHeroInit>([](const auto& init) { HeroModel::Instance().Load(init); });
//       On<msg::SCHeroGm>();                 // its body is the script layer's
//     }
//     void OnSCHeroUpdate(const msg::SCHeroUpdate& update);
//   };
//
//   MessageManger::Add<SCHeroHandler>();  // in feature.cpp
//
// A message lives until its handler returns: copy what is kept.
#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "protocol/messages_fwd.h"
#include "script/hot_fix.h"

namespace google::protobuf {
class Descriptor;
}

class IMessageHandler : public Object {
 public:
  // True when it has handled the message; otherwise the handler's own body runs.
  using Replacement = Callback<bool(const msg_base&)>;

  virtual void Register() = 0;
  // Removes every id that Register added.
  virtual void UnRigester();

  // The script layer's slot on the handler of one id. An empty replacement frees it.
  static void Replace(int msgid, Replacement replacement);

 protected:
  // What arrives under an id is of the type that the catalogue gives it, which is checked here
  // once: checking each message would read it on the main thread before its handler asks for
  // anything in it, bringing it over from the reading thread's processor.
  template <class Message, class F>
  void On(F body) {
    if (IsCataloguedAs(Message::_msgid(), Message::descriptor())) {
      Bind(Message::_msgid(), [body](const msg_base& message) {
        assert(dynamic_cast<const Message*>(&message));
        body(static_cast<const Message&>(message));
      });
    } else {
      Bind(Message::_msgid(), [body](const msg_base& message) {
        if (const auto* typed = dynamic_cast<const Message*>(&message)) body(*typed);
      });
    }
  }
  template <class Message>
  void On() {
    Bind(Message::_msgid(), [](const msg_base&) {});
  }
  template <class Self, class Message>
  void On(void (Self::*method)(const Message&)) {
    On<Message>([this, method](const Message& each) { (static_cast<Self*>(this)->*method)(each); });
  }
  template <class Message>
  void On(void (*function)(const Message&)) {
    On<Message>([function](const Message& each) { function(each); });
  }

 private:
  static bool IsCataloguedAs(int msgid, const google::protobuf::Descriptor* type);
  void Bind(int msgid, std::function<void(const msg_base&)> body);

  std::vector<int> ids_;
};

class MessageManger {
 public:
  // Its messages are handled from the next Init on. Of two handlers for one id, the later wins.
  template <class Handler>
  static void Add() {
    HOTFIX(nullptr);
    Add(std::make_unique<Handler>());
  }
  static void Add(std::unique_ptr<IMessageHandler> handler);

  // Request id to reply id, for the script layer to fill before Init.
  static std::map<int, int>& MessageWaitingPairs();

  // Registers every handler and waiting pair, then lets the script layer register its own.
  static void Init();
  static void Dispose();
};
