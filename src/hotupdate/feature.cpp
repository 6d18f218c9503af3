#include "hotupdate/feature.h"

#include "hotupdate/script.h"
#include "hotupdate/script_layer.h"
#include "net/net_host.h"
#include "ui/framework/ui_view.h"

namespace {

Payload ParseMessage(int msgid, std::string_view body) {
  const ScriptValue message = CallScript("HotMsg.MsgParser.Parse", msgid, body);
  return message.IsNil() ? Payload() : Payload(message);
}

}  // namespace

void RegisterHotUpdate() {
  Service<ViewSlots>().replace = {&ScriptLayer::Instance(), &ScriptLayer::ReplaceHook};
  NetHost::Instance().script = {
      .init_message_manager = {Owner::Forever(),
                               [] { CallScript("hot.hotApp.InitMessageManager"); }},
      .dispose_message_manager = {Owner::Forever(),
                                  [] { CallScript("hot.hotApp.DisposeMessageManager"); }},
      .parse = {Owner::Forever(), &ParseMessage}};
}
