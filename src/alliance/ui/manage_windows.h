// The windows in which officers run an alliance: the options menu, the settings, the labels, the
// ranks' permissions, the notice and the applications to join.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "alliance/model/alliance_records.h"
#include "ui/framework/ui_window.h"

class AllianceLabelItemScript;
class AllianceSettingsForm;
class EditBox;
class GameButton;
class Image;
class Label;
class ScrollView;
class Toggle;
class ValidateInput;

class Window_AllianceOptionScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void Refresh();
  // Attaches the tap handler for one menu button: window is opened if allowed is true at the
  // moment of the tap, otherwise an error tip appears.
  void Entry(std::string_view button, const bool& allowed, int window);

  // Entry's handlers hold references to these three flags, so they must stay fields that live as
  // long as the handlers do.
  bool m_HaveSettingJurisdiction = false;
  bool m_HaveLabelJurisdiction = false;
  bool m_HaveInviteJurisdiction = false;
  Ref<Node> Num;
  Ref<Label> Text_Num;
};

class Window_AllianceOptionSttingScript final : public UIWindow {
 public:
  Window_AllianceOptionSttingScript();
  ~Window_AllianceOptionSttingScript() override;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void Confirm();
  static void HideWindow();

  AllianceInfo m_AllianceInfo;
  int m_InputMessageMaxLength = 0;
  std::unique_ptr<AllianceSettingsForm> form_;
  Ref<EditBox> Input_Notice;
  Ref<ValidateInput> notice_limit_;
  Ref<Label> Text_NoticeLeft;
  Ref<Toggle> Toggle_War;
};

class Window_AllianceOptionLabelScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  // position is the cell's index from 0; the definition ignores sn.
  void OnSelected(int position, int sn);
  void ShowLeft();
  static void HideWindow();

  std::vector<Ref<AllianceLabelItemScript>> AllianceLabelItems;
  // The most labels a player can choose by tapping; Text_Left shows this minus the number chosen.
  int m_AllianceLabelMaxLength = 0;
  // The label ids as they were when the data arrived. Taps do not change this list.
  std::vector<int> m_SelectedLabelIdList;
  // The current choice as cell positions, without duplicates. It starts in ascending order, and
  // later additions go to the end. This list, not the ids above, is what Confirm sends.
  std::vector<int> m_SelectedLabelIndexList;
  Ref<Label> Text_Left;
};

class Window_AllianceJurisdictionExplainScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnOpen() override;

  Ref<Node> Rows;
};

class Window_AllianceNoticeScript final : public UIWindow {
 public:
  // Without a body of its own: runs when the data arrives and before every refresh that an
  // alliance update brings.
  void UpdateData();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void Refresh();
  void SetEditing(bool editing);
  void ShowArrows();
  void Save();

  int m_InputMessageMaxLength = 0;
  Ref<Node> Rect_Show;
  Ref<ScrollView> scroll_;
  Ref<Label> Text_Notice;
  Ref<Node> Up;
  Ref<Node> Down;
  Ref<GameButton> GameButton_Edit;
  Ref<Node> Rect_Edit;
  Ref<EditBox> Input_Notice;
  // Sits on the same node as Input_Notice and reports how many characters are left, which
  // Text_Left shows.
  Ref<ValidateInput> limit_;
  Ref<Label> Text_Left;
  Ref<Image> Image_Bg;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Name;
};

class Window_AllianceApplyForListScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void Build();
  static void HideWindow();

  // Decides whether Text_Empty is shown. Build takes the requests for the rows from the model, so
  // assign this list again before each refill to keep the two in step.
  std::vector<AllianceMemberRequestInfo> allianceMemberRequestInfoList;
  bool refilling_ = false;  // The open list is filled again after an update.
  Ref<Node> Content;
  Ref<Node> Text_Empty;
};
