// A server handler whose behaviour is a class of the script layer.
#pragma once

#include <string>
#include <string_view>

#include "hotupdate/script_instance.h"
#include "net/message_handler.h"

struct MessageKind;

// Throws ScriptError for a name that no message has.
const MessageKind& MessageKindNamed(std::string_view name);

// The class must define both operations; ScriptError names the one that is missing.
class IMessageHandlerAdapter final : public IMessageHandler {
 public:
  explicit IMessageHandlerAdapter(std::string class_name)
      : script_(std::move(class_name), "handler", *this) {}

  void Register() override { Invoke("Register"); }
  void UnRigester() override { Invoke("UnRigester"); }

  // For the two above. `body` gets what the layer's parser made of the message.
  void RegIL(int msgid, Callback<void(const Payload&)> body);
  void UnRegIL(int msgid);

  std::string ToString() const { return script_.ToString(); }

 private:
  void Invoke(std::string_view method);

  ScriptInstance script_;
};
