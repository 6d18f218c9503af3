#include "hotupdate/feature.h"

#include "hotupdate/exports/exports.h"
#include "hotupdate/script.h"
#include "hotupdate/script_layer.h"
#include "hotupdate/view_adapters.h"
#include "net/net_host.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/ui_host.h"

namespace {

Action Entry(std::string_view name) {
  return {Owner::Forever(), [name] { CallScript(name); }};
}

Payload ParseMessage(int msgid, std::string_view body) {
  const ScriptValue message = CallScript("HotMsg.MsgParser.Parse", msgid, body);
  return message.IsNil() ? Payload() : Payload(message);
}

std::shared_ptr<UIView> CreateMainMenu(std::string_view class_name) {
  ScriptLayer& layer = ScriptLayer::Instance();
  if (!layer.IsRunning()) return nullptr;
  layer.OnRelease([] { UIFaceManager::RemoveUIElement(UIFaceType::MAINMENU); });
  return MakeScriptedView<UIViewAdapter>(class_name);
}

bool PresentPopUp(int type) {
  return CallScript("Hot_Project.HotMessageQueueManager.MessageTip", type).IsTrue();
}

}  // namespace

void RegisterHotUpdate() {
  Service<ViewSlots>().replace = {&ScriptLayer::Instance(), &ScriptLayer::ReplaceHook};
  NetHost::Instance().script = {
      .init_message_manager = Entry("hot.hotApp.InitMessageManager"),
      .dispose_message_manager = Entry("hot.hotApp.DisposeMessageManager"),
      .parse = {Owner::Forever(), &ParseMessage}};
  UiHost::Instance().script = {
      .create_view = {Owner::Forever(), &CreateMainMenu},
      .message_tip = {Owner::Forever(), &PresentPopUp},
      .init_gift_list = Entry("Hot_Project.HotMessageQueueManager.InitGiftList")};

  ExposeCore();
  ExposeApplication();
  ExposeAssets();
  ExposeNetwork();
  ExposeNodes();
  ExposeViews();
}
