// Asking the player, or telling them, in one line:
//
//   ShowNotice(Tr("bag_full_title"), Tr("bag_full_text"));
//   AskToConfirm(Tr("leave_title"), Tr("leave_text"), {this, &Members::Leave});
//
// For anything else, open a dialog with its record. Dialogs about gems are in common/gem_dialogs.h.
#pragma once

#include <string>

#include "assets/icons/icon_type.h"
#include "engine/base/callback.h"

// Keys of the usual captions.
inline constexpr char kOkKey[] = "UI_Window_HeroLevelUpResult_04";
inline constexpr char kCancelKey[] = "UI_Window_TwiceNotarize_04";
inline constexpr char kConfirmKey[] = "UI_Window_TwiceNotarize_05";

enum class OpenTwiceNotarizeType {
  TwoButtonNormal,
  TwoButtonNormal_Blue,
  TwoButton_Ok_Cancel,  // Confirm is on the left.
  OneOK,
  OneOK_NO_CANCEL,  // Has no close button.
};

// For Window_TwiceNotarize and Window_TwiceNotarizeNoModal. Title and body are ready texts, the
// captions keys. A button with a callback leaves the closing to it; without one, any button but
// confirm closes the dialog.
struct TwiceNotarizeParam {
  std::string TitleID;
  std::string InfoID;
  Action NotarizeAc;
  Action CancelAc;
  Action OK;
  Action CloseAc;
  std::string NotarizeID;
  std::string CancelID;
  std::string OKID;
  OpenTwiceNotarizeType OpenType = OpenTwiceNotarizeType::TwoButtonNormal;
};

// For Window_TwiceNotarize2. Every text is a key, and the callbacks do their own closing.
struct TwiceNotarize2Param {
  std::string TitleID;
  std::string InfoID;
  Action NotarizeAc;
  Action CancelAc;
  std::string NotarizeID;
  std::string CancelID;
  bool IsCancelEnable = false;
};

// For Window_RedTwiceNotarize. Every text is ready, and it closes before either callback runs.
struct RedTwiceNotarizeParam {
  std::string TitleID;
  std::string InfoID;
  Action YesAc;
  Action NoAc;
  std::string YesID;
  std::string NoID;
};

// For Window_FunctionOpenTip, which says how a locked feature opens. Texts are keys or ready. The
// button, "OK" unless named, closes it and then runs `action`.
struct FunctionOpenTipParam {
  std::string TitleID;
  std::string InfoID;
  std::string BtnID;
  ::IconType IconType = ::IconType::MainUI;
  std::string Icon;
  Action action;
};

// These two take ready texts and close by themselves.
void ShowNotice(std::string title, std::string text);
void AskToConfirm(std::string title, std::string text, Action on_confirm);

// Says that the server has switched a feature off.
void ShowFunctionClosed();

// Whether a battle's result may offer to report a problem: the server allows it, and the game has
// a window to report it in.
bool CanReportBattle();
