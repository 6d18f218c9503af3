/*
 * Fills four message windows from the Param that each is opened with: texts first, then what the
 * buttons do. The first window also arranges its buttons by the type asked for, while the other
 * three have a fixed set. Whether a text is passed as it is or looked up with Tr differs from
 * window to window, so a caller must know which one it opens.
 */
#include "ui/widgets/dialogs/confirm_dialogs.h"

#include "assets/icons/icon_dictionaries.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

// Distance of the confirm and cancel buttons from the middle, one to each side.
constexpr float kButtonOffset = 220;

void SetX(Node& node, float x) { node.SetLocalPosition({x, node.LocalPosition().y}); }

}  // namespace

void Window_TwiceNotarizeScript::OnData() {
  const Param param = DataOrDefault<Param>();
  ArrangeButtons(param.OpenType);
  // Title and body are shown as given, so callers pass finished text here, but the button captions
  // below are keys that go through Tr.
  SetText("Text_Title", param.TitleID);
  SetText("Image/Text_Info", param.InfoID);
  SetText("GameButton_Notarize/Text_Notarize", Tr(param.NotarizeID));
  SetText("GameButton_Cancel/Text_Cancel", Tr(param.CancelID));
  // Both cancel buttons get the same caption and action, since the type decides which of them is
  // seen.
  SetText("GameButtonBlue_Cancel/Text_Cancel", Tr(param.CancelID));
  SetText("GameButton_OK/Text_OK", Tr(param.OKID));

  RunOnClick("GameButton_Notarize", param.NotarizeAc);
  RunOrCloseOnClick("GameButton_Cancel", param.CancelAc);
  RunOrCloseOnClick("GameButtonBlue_Cancel", param.CancelAc);
  RunOrCloseOnClick("GameButton_OK", param.OK);
  RunOrCloseOnClick("GameButton_Close", param.CloseAc);
  OnClick("FeedBackItem/GameButton_FeedBack", &Window_TwiceNotarizeScript::OpenFeedback);
}

void Window_TwiceNotarizeScript::ArrangeButtons(OpenTwiceNotarizeType type) {
  using enum OpenTwiceNotarizeType;
  // The two notice types show OK in place of the confirm and cancel pair. A type that is not named
  // in this method gets confirm, the normal cancel and the close button.
  const bool is_notice = type == OneOK || type == OneOK_NO_CANCEL;
  const bool is_blue = type == TwoButtonNormal_Blue;
  SetShown("GameButton_Notarize", !is_notice);
  SetShown("GameButton_Cancel", !is_notice && !is_blue);
  SetShown("GameButtonBlue_Cancel", is_blue);
  SetShown("GameButton_OK", is_notice);
  SetShown("GameButton_Close", type != OneOK_NO_CANCEL);
  SetShown("FeedBackItem", is_blue && CanReportBattle());

  // TwoButton_Ok_Cancel puts confirm at -220 and cancel at 220; every other type has them the
  // other way round. The blue cancel button is not moved, so its place comes from the layout.
  const float confirm_x = type == TwoButton_Ok_Cancel ? -kButtonOffset : kButtonOffset;
  SetX(*Child("GameButton_Notarize"), confirm_x);
  SetX(*Child("GameButton_Cancel"), -confirm_x);
}

void Window_TwiceNotarizeScript::OpenFeedback() {
  // Hands on the data that this window was opened with, unchanged.
  WindowManager::ShowWindow(WindowType::Window_BattleFeedBack, Data());
}

void Window_TwiceNotarize2Script::OnData() {
  const Param param = DataOrDefault<Param>();
  // Unlike in the window above, the title and the body are keys too.
  SetText("Text_Title", Tr(param.TitleID));
  SetText("Image/Text_Info", Tr(param.InfoID));
  SetText("GameButton_Notarize/Text_Notarize", Tr(param.NotarizeID));
  SetText("GameButton_Cancel/Text_Cancel", Tr(param.CancelID));
  // A cancel that is not enabled stays in its place, and its clicks go to the signal for disabled
  // clicks instead of on_click.
  Child<GameButton>("GameButton_Cancel")->SetButtonEnable(param.IsCancelEnable);

  RunOnClick("GameButton_Notarize", param.NotarizeAc);
  RunOrCloseOnClick("GameButton_Cancel", param.CancelAc);
  CloseOnClick("GameButton_Close");
}

void Window_RedTwiceNotarizeScript::OnData() {
  const Param param = DataOrDefault<Param>();
  SetText("Text_Title", param.TitleID);
  SetText("Image/Text_Info", param.InfoID);
  SetText("GameButton_Yes/Text_Yes", param.YesID);
  SetText("GameButton_No/Text_No", param.NoID);

  CloseThenRunOnClick("GameButton_Yes", param.YesAc);
  CloseThenRunOnClick("GameButton_No", param.NoAc);
  // Closing counts as a refusal: it runs the same action as No.
  CloseThenRunOnClick("GameButton_Close", param.NoAc);
}

void Window_FunctionOpenTip::OnData() {
  const Param param = DataOrDefault<Param>();
  SetText("Text_Title", Tr(param.TitleID));
  SetText("Image/Text_Info", Tr(param.InfoID));
  // The key is tested before the lookup, so a caller that names no caption gets the one of kOkKey.
  SetText("GameButton_Confirm/Text", Tr(param.BtnID.empty() ? kOkKey : param.BtnID));
  SetIcon(Child<Image>("Icon"), param.IconType, param.Icon, &NeedUnload());

  CloseThenRunOnClick("GameButton_Confirm", param.action);
  CloseOnClick("GameButton_Close");
}
