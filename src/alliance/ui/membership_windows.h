// The windows of a player who looks for an alliance: found one or join one, look at one, apply to
// one, and the one offered by the server.
#pragma once

#include <memory>

#include "alliance/model/alliance_records.h"
#include "alliance/params.h"
#include "ui/framework/ui_window.h"

class AllianceInfoScript;
class AllianceMemberListScript;
class AllianceSearchScript;
class AllianceSettingsForm;
class EditBox;
class GameButton;
class Image;
class Label;
class Toggle;
class ValidateInput;

// With two tabs: join an alliance the server found, or found one for gems.
class Window_AllianceCreatedScript final : public UIWindow {
 public:
  enum class MenuType { Join = 1, Create };

  Window_AllianceCreatedScript();
  ~Window_AllianceCreatedScript() override;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void InitData();
  void SetMenuState(MenuType menu);
  void UpdateView();
  void UpdateCreateView();
  void UpdateTokenView();
  void OnCreatedClick();
  void OnCreated();

  MenuType m_MenuType = MenuType::Join;
  std::unique_ptr<AllianceSearchScript> m_AllianceSearch;
  std::unique_ptr<AllianceSettingsForm> form_;

  Ref<Toggle> Toggle_Join;
  Ref<Toggle> Toggle_Create;
  Ref<Node> Rect_Join;
  Ref<Node> Rect_Create;
  Ref<Label> Text_Gem;
  Ref<Label> Text_Cost;
};

// Another alliance, with the ways in for a player who has none.
class Window_AllianceInfoScript final : public UIWindow {
 public:
  using Param = AllianceInfoParam;

  Window_AllianceInfoScript();
  ~Window_AllianceInfoScript() override;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void Searching();
  void OnInfo();
  void UpdateView();
  bool HasTrophies() const;
  void Join();
  void Apply();
  void HideWindow();

  Param m_Param;
  AllianceInfo m_AllianceInfo;
  std::unique_ptr<AllianceInfoScript> m_AllianceInfoScript;
  std::unique_ptr<AllianceMemberListScript> m_AllianceMemberListScript;

  Ref<Node> Rect_Info;
  Ref<Node> Rect_JoinButtons;
  Ref<GameButton> GameButton_Join;
  Ref<GameButton> GameButton_Apply;
  Ref<Node> Rect_WarPoints;
  Ref<Label> Text_WarPoints;
  Ref<Node> Rect_Members;
  Ref<Node> Rect_NoData;
  Ref<Node> Rect_Searching;
};

// A short application to an alliance that takes members by request.
class Window_AllianceRequestJoinScript final : public UIWindow {
 public:
  using Param = AllianceInfo;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void Send();
  static void HideWindow();

  AllianceInfo m_AllianceInfo;
  Ref<Label> Text_Name;
  Ref<EditBox> Input_Content;
  Ref<ValidateInput> limit_;
};

// One alliance at a time of those the server recommends.
class Window_AllianceRecommend final : public UIWindow {
 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void ShowNext();
  void Join();
  void LeaveIfJoined();

  std::optional<AllianceInfo> info;
  bool touchJoinState = false;
  Ref<Node> Rect_Searching;
  Ref<Image> Image_Bg;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Desc;
};
