// The war's small windows: a member with its defenders (1817), the battles and the ranking of
// attackers (1818), and the rules with the enemy's support skill (1819).
#pragma once

#include <array>
#include <vector>

#include "alliance/war/model/alliance_war_data.h"
#include "ui/framework/ui_window.h"

class AllianceWarMemberTeamItemScript2;
class AvatarItem;
class Image;
class Label;
class Toggle;
class VirtualList;

// Two tabs, each a toggle over an area; the one chosen stays chosen while the window is kept.
class WarTabs {
 public:
  WarTabs(Ref<Toggle> first, Ref<Node> firstArea, Ref<Toggle> second, Ref<Node> secondArea);
  void Select(int tab);

 private:
  std::array<Ref<Toggle>, 2> toggles_;
  std::array<Ref<Node>, 2> areas_;
};

class Window_AllianceWarPlayerInfoScript final : public UIWindow {
 public:
  using Param = WarMemberPtr;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void UpdateView();
  void OnWarCanAttackTarget(const Payload& value);

  WarMemberPtr m_WarMemberInfo;
  Ref<Label> Text_MemberName;
  Ref<AvatarItem> avatarItem;
  Ref<Label> Text_AllianceName;
  Ref<Image> Image_AllianceIconBg;
  Ref<Image> Image_AllianceIcon;
  Ref<Label> Text_MemberType;
  Ref<Label> Text_JoinTime;
  Ref<Image> Image_Online;
  Ref<Label> Text_Online;
  Ref<Label> Text_Power;
  Ref<Label> Text_Cost;
  Ref<Node> Rect_TeamScrollView;
  Ref<Node> Rect_TeamEmpty;
  std::array<Ref<AllianceWarMemberTeamItemScript2>, WarMemberInfo::kHeroSlots>
      AllianceWarMemberTeamItems;
  Ref<Label> Text_AvailablePoints;
  Ref<Label> Text_BonusPoints;
  Ref<Node> Rect_Prompt;
};

class Window_AllianceWarAttackInfoScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void UpdateData();
  Ref<Node> OnGetLogItemByIndex(int index);
  Ref<Node> OnGetMemberItemByIndex(int index);

  std::unique_ptr<WarTabs> tabs_;
  AllianceWarInfo* m_AllianceWarInfo = nullptr;
  // A copy, so that the war's own list may be sorted again while this one is shown.
  std::vector<WarLogPtr> m_AllianceWarAllLogs;
  std::vector<WarMemberPtr> m_WarMemberInfos;
  Ref<VirtualList> ListView_AttackHistory;
  Ref<VirtualList> ListView_TopAttackers;
};

class Window_AllianceWarDescriptionScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  std::unique_ptr<WarTabs> tabs_;
  Ref<Label> Text_EnemySupport;
};
