/*
 * Makes the tip components known by name and tells TipPanels which method opens or hides each kind
 * of tip, so that callers going through TipPanels need not include the widget classes.
 */
#include "ui/widgets/tips/feature.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/tip_panels.h"
#include "ui/widgets/tips/common_tips.h"
#include "ui/widgets/tips/tip_dialog.h"
#include "ui/widgets/tips/toast.h"

void RegisterTips() {
  RegisterComponent<CommonTipsScript>("CommonTipsScript");
  RegisterComponent<KeepClearOfWords>("KeepClearOfWords");
  RegisterComponent<ToastLine>("ToastLine");
  RegisterComponent<Window_Dialog>("Window_Dialog");
  RegisterComponent<Window_DriftImageMessageScript>("Window_DriftImageMessageScript");
  RegisterComponent<Window_DriftItemMessageScript>("Window_DriftItemMessageScript");
  RegisterComponent<Window_DriftMessageScript>("Window_DriftMessageScript");
  RegisterComponent<Window_SystemDialog>("Window_SystemDialog");

  TipPanels& panels = TipPanels::Instance();
  panels.common.Bind(&CommonTipsScript::InitCommonTipUI);
  panels.error.Bind(&Window_DriftMessageScript::OnOpen);
  panels.revert_energy.Bind(&Window_DriftImageMessageScript::OnOpen);
  panels.use_item.Bind(&Window_DriftItemMessageScript::OnOpen);
  // Both dialogs bind the base class's methods, as Window_Dialog and Window_SystemDialog differ
  // only in what their constructors pass to it.
  panels.dialog.Bind(&TipDialog::OnOpen);
  panels.system_dialog.Bind(&TipDialog::OnOpen);
  // Hiding a dialog drops its callback, and with it whatever the callback captured.
  panels.on_hide[TipsType::Dialog].Bind(&TipDialog::OnClose);
  panels.on_hide[TipsType::SystemDialog].Bind(&TipDialog::OnClose);
}
