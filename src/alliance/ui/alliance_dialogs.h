// The alliance's confirmation dialogs. Callers pass the texts and the actions.
#pragma once

#include "alliance/params.h"
#include "ui/widgets/dialogs/dialog_window.h"

// One OK button, two buttons, or a cancel and a blue one.
class Window_AllianceTwiceNotarizeScript final : public DialogWindow {
 public:
  using Param = AllianceTwiceNotarizeParam;

  Window_AllianceTwiceNotarizeScript() : DialogWindow(kBlockerOrder) {}

 private:
  void OnData() override;
};

enum class TwiceNotarizeType { None, One, Two, Three };

struct AllianceTwiceNotarize1Param {
  TwiceNotarizeType Type = TwiceNotarizeType::None;
  std::string TitleText;
  std::string DescText;
  std::string LeftText;
  Action OnLeftClick;
  std::string MiddleText;
  Action OnMiddleClick;
  std::string RightText1;
  Action OnRightClick1;
  std::string RightText2;
  Action OnRightClick2;
};

// Up to four buttons; each closes the dialog before its action runs. The script layer opens it.
class Window_AllianceTwiceNotarize1Script final : public DialogWindow {
 public:
  using Param = AllianceTwiceNotarize1Param;

  Window_AllianceTwiceNotarize1Script() : DialogWindow(kBlockerOrder) {}

 private:
  void OnData() override;
  void CloseThenRun(std::string_view button, Action action);

  TwiceNotarizeType m_TwiceNotarizeType = TwiceNotarizeType::None;
};
