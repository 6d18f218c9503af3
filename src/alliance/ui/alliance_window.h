// The home of a player who is in an alliance: its summary, members, titans, war and the list of
// alliances, each a tab, above the alliance's chat.
#pragma once

#include <array>
#include <memory>

#include "alliance/model/alliance_records.h"
#include "alliance/params.h"
#include "ui/framework/ui_window.h"

class AllianceInfoScript;
class AllianceMemberListScript;
class AllianceSearchScript;
class AllianceTitansScript;
class AllianceWarsScript;
class GameButton;
class Image;
class Label;
class RedDot;
class Toggle;
class VirtualList;

class Window_AllianceScript final : public UIWindow {
 public:
  using Param = AllianceMenuParam;
  using MenuType = AllianceMenuType;

  Window_AllianceScript();
  // Must be defined where the tab script classes are complete: they are only declared above, and
  // destroying the unique_ptr members needs their full types.
  ~Window_AllianceScript() override;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnLaterOpen() override;
  void OnClose() override;

  void HideWindow();
  void SetMenuState(MenuType menu);
  void SelectToggle(MenuType menu);
  void UpdateData();
  void UpdateView();
  void UpdateButtonView();
  void UpdateTokenView();
  void UpdateChat();
  void OnWarTab();
  void ShowEnergyTip();
  void Leave();
  void OpenChat();
  void OpenLeaderboard();

  MenuType m_MenuType = MenuType::Members;
  // Held by value, so the window has its own AllianceInfo; a change in the model shows here only
  // once this field is assigned again.
  AllianceInfo m_AllianceInfo;
  // The window owns this script and the four after it. Each pointer is null until it is filled,
  // and they are destroyed in reverse order, search_ first.
  std::unique_ptr<AllianceInfoScript> info_;
  std::unique_ptr<AllianceMemberListScript> members_;
  std::unique_ptr<AllianceTitansScript> titans_;
  std::unique_ptr<AllianceWarsScript> war_;
  std::unique_ptr<AllianceSearchScript> search_;

  // Valid indexes are 0 to 3. There are six Rect_ nodes below, so an index here does not map one
  // to one onto them.
  std::array<Ref<Toggle>, 4> tabs_;
  Ref<GameButton> Rect_BossEnergy;
  Ref<Image> Image_BossEnergy;
  Ref<Label> Text_BossEnergyNum;
  Ref<GameButton> OptionButton;
  Ref<Node> Num;
  Ref<Label> Text_Num;
  Ref<Node> Rect_Info;
  Ref<Node> Rect_Members;
  Ref<Node> Rect_Titans;
  Ref<Node> Rect_War;
  Ref<Node> Rect_Chat;
  Ref<Node> Rect_Alliances;
  Ref<VirtualList> chat_list_;
  Ref<RedDot> chat_dot_;
  Ref<RedDot> war_dot_;
};
