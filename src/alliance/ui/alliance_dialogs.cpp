/*
 * Fills the two confirmation dialogs from the records they are opened with. In both, OnData picks
 * the visible buttons by the record's type, sets the texts and ties each button to its action. The
 * first dialog translates its button texts from keys, while the second shows all its texts as
 * given.
 */
#include "alliance/ui/alliance_dialogs.h"

#include "core/event_helper.h"
#include "core/language_manager.h"
#include "script/hot_fix.h"

// Opened without a record, the dialog works from a default one, which has the type TwoButton and
// empty texts.
void Window_AllianceTwiceNotarizeScript::OnData() {
  HOTFIX(this);
  using enum OpenAllianceTwiceNotarizeType;
  const Param param = DataOrDefault<Param>();
  const auto type = param.OpenType;
  // TwoButton shows Cancel and Notarize, TwoButton_Blue shows Cancel and Blue, and OneOK shows OK
  // alone. Every button is set either way, so nothing stays from an earlier opening.
  SetShown("GameButton_Cancel", type == TwoButton || type == TwoButton_Blue);
  SetShown("GameButton_Notarize", type == TwoButton);
  SetShown("GameButton_OK", type == OneOK);
  SetShown("GameButton_Blue", type == TwoButton_Blue);
  if (type == OneOK) SetText("GameButton_OK/Text_OK", Tr(param.OKID));
  if (type == TwoButton_Blue) {
    SetText("GameButton_Cancel/Text_Cancel", Tr(param.CancelID));
    SetText("GameButton_Blue/Text_Blue", Tr(param.BlueID));
  }
  if (type == TwoButton) {
    SetText("GameButton_Notarize/Text_Notarize", Tr(param.NotarizeID));
    SetText("GameButton_Cancel/Text_Cancel", Tr(param.CancelID));
  }
  SetText("Text_Title", param.TitleID);
  SetText("Image/Text_Info", param.InfoID);

  // All the buttons are wired whatever the type is; the hidden ones simply cannot be clicked.
  CloseThenRunOnClick("GameButton_Notarize", param.NotarizeAc);
  CloseThenRunOnClick("GameButton_Blue", param.BlueAc);
  RunOrCloseOnClick("GameButton_OK", param.OK);
  RunOrCloseOnClick("GameButton_Cancel", param.CancelAc);
  CloseOnClick("GameButton_Close");
}

void Window_AllianceTwiceNotarize1Script::OnData() {
  HOTFIX(this);
  const Param param = DataOrDefault<Param>();
  m_TwiceNotarizeType = param.Type;
  SetText("Rect_Top/Text_Title", param.TitleText);
  SetText("Rect_Middle/Text_Desc", param.DescText);
  SetText("GameButton_Left/Text", param.LeftText);
  SetText("GameButton_Middle/Text", param.MiddleText);
  SetText("GameButton_Right1/Text", param.RightText1);
  SetText("GameButton_Right2/Text", param.RightText2);
  using enum TwiceNotarizeType;
  // One shows the middle button alone, Two the left and first right, Three the left and second
  // right. With None the buttons stay as they are.
  if (m_TwiceNotarizeType == One || m_TwiceNotarizeType == Two || m_TwiceNotarizeType == Three) {
    SetShown("GameButton_Left", m_TwiceNotarizeType != One);
    SetShown("GameButton_Middle", m_TwiceNotarizeType == One);
    SetShown("GameButton_Right1", m_TwiceNotarizeType == Two);
    SetShown("GameButton_Right2", m_TwiceNotarizeType == Three);
  }
  CloseThenRun("GameButton_Left", param.OnLeftClick);
  CloseThenRun("GameButton_Middle", param.OnMiddleClick);
  CloseThenRun("GameButton_Right1", param.OnRightClick1);
  CloseThenRun("GameButton_Right2", param.OnRightClick2);
  OnClick("GameButton_Close",
          [] { WindowMemoryManager::HideWindow(WindowType::Window_AllianceTwiceNotarize1); });
}

// Hides the dialog before the action runs: an action that opens this same dialog again would
// otherwise have it closed at once. The action is captured by value because the record in OnData
// is local and gone by the time of the click.
void Window_AllianceTwiceNotarize1Script::CloseThenRun(std::string_view button, Action action) {
  HOTFIX(this, button, action);
  OnClick(button, [action] {
    WindowMemoryManager::HideWindow(WindowType::Window_AllianceTwiceNotarize1);
    EventHelper::Do(action);
  });
}
