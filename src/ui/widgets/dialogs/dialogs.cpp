/*
 * Fills the records of the common dialogs, so that a caller gives only texts and perhaps a
 * callback. ShowNotice and AskToConfirm share one window type, while ShowFunctionClosed goes
 * through TipManager.
 */
#include "ui/widgets/dialogs/dialogs.h"

#include "core/application_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

void ShowNotice(std::string title, std::string text) {
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = std::move(title),
                                               .InfoID = std::move(text),
                                               .OKID = kOkKey,
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

void AskToConfirm(std::string title, std::string text, Action on_confirm) {
  // A button with a callback does not close the dialog, so this wrapper does. It hides before
  // calling on_confirm, which may itself ask again in the same window; hiding afterwards would
  // take that second question away.
  const auto confirm = [on_confirm] {
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
    on_confirm();
  };
  // CancelAc stays empty, so cancelling just closes.
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = std::move(title),
                                               .InfoID = std::move(text),
                                               .NotarizeAc = {Owner::Forever(), confirm},
                                               .NotarizeID = kConfirmKey,
                                               .CancelID = kCancelKey});
}

bool CanReportBattle() {
  return ApplicationModel::Instance().BattleFeedBackSwitch() &&
         WindowManager::HasWindow(WindowType::Window_BattleFeedBack);
}

void ShowFunctionClosed() {
  TipManager::Dialog("Function_close_title", "Function_close_text_tips", kOkKey,
                     {Owner::Forever(), &TipManager::HideDialog}, true);
}
