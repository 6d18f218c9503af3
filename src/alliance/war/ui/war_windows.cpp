/*
 * Fills the three windows from the war's model, each in the same steps: OnInit binds the nodes,
 * OnData takes in what is to be shown, OnOpen hooks up the buttons. OnData of the two tabbed
 * windows writes straight into bound controls, so the bindings must be there first. The player
 * window instead draws in OnOpen, from the member that OnData has kept, and learns from a later
 * server answer whether that member may be attacked. The lists hold no rows of their own: they ask
 * back by index, and the answer is read from vectors that the window keeps.
 */
#include "alliance/war/ui/war_windows.h"

#include "alliance/model/alliance_model.h"
#include "alliance/war/ui/war_enemy_panel.h"
#include "alliance/war/ui/war_rows.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/raid_params.h"
#include "common/icon_util.h"
#include "config/tables/conf_alliance_rank.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/format.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/ui/avatar/avatar_item.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

// Stands in for the translated rank when the rank table has no row for the type. None, and also a
// number that matches no listed type, falls out of the switch to the last return, so the caller
// gets a text in every case.
const char* RankName(AllianceMemberType type) {
  switch (type) {
    case AllianceMemberType::Leader: return "Leader";
    case AllianceMemberType::CoLeader: return "CoLeader";
    case AllianceMemberType::Elder: return "Elder";
    case AllianceMemberType::Member: return "Member";
    case AllianceMemberType::None: break;
  }
  return "None";
}

}  // namespace

// A toggle and its area belong together by their place in the two arrays, so the arguments must
// come in pairs. Nothing is selected here: both windows call Select(0) right after making the
// tabs.
WarTabs::WarTabs(Ref<Toggle> first, Ref<Node> firstArea, Ref<Toggle> second, Ref<Node> secondArea)
    : toggles_{std::move(first), std::move(second)},
      areas_{std::move(firstArea), std::move(secondArea)} {}

// Sets both pairs on every call, so exactly one area shows whatever stood before. Select(1) turns
// pair 0 off and pair 1 on. The tab must be 0 or 1, as any other number would switch both off.
void WarTabs::Select(int tab) {
  HOTFIX(this, tab);
  for (int each = 0; each < 2; ++each) {
    toggles_[each]->SetOnSilently(each == tab);
    areas_[each]->SetActive(each == tab);
  }
}

// ---- 1817

void Window_AllianceWarPlayerInfoScript::OnInit() {
  HOTFIX(this);
  Bind(Text_MemberName, "Rect_Content/Rect_Info/Rect_Player/PlayerName");
  Bind(avatarItem, "Rect_Content/Rect_Info/Rect_Player/Rect_Head/AvatarItem");
  Bind(Text_AllianceName, "Rect_Content/Rect_Info/Rect_Alliance/Name");
  Bind(Image_AllianceIconBg, "Rect_Content/Rect_Info/Rect_Alliance/IconBg");
  Bind(Image_AllianceIcon, "Rect_Content/Rect_Info/Rect_Alliance/IconBg/Icon");
  Bind(Text_MemberType, "Rect_Content/Rect_Info/Rect_Alliance/MemberType");
  Bind(Text_JoinTime, "Rect_Content/Rect_Info/Rect_Alliance/JoinTime");
  Bind(Image_Online, "Rect_Content/Rect_Info/Rect_OnLine/Image_OnLine");
  Bind(Text_Online, "Rect_Content/Rect_Info/Rect_OnLine/Text_OnLine");
  Bind(Text_Power, "Rect_Content/Rect_Team/Rect_TeamPower/Text_Power");
  Bind(Text_Cost, "Rect_Content/Rect_Team/Rect_TeamCost/Text_Cost");
  Bind(Rect_TeamScrollView, "Rect_Content/Rect_Team/ScrollViewLoop");
  Bind(Rect_TeamEmpty, "Rect_Content/Rect_Team/Text_Empty");
  // The items in the layout count from 1 and the array from 0, so slot 0 is bound to Item1. The
  // layout needs an item for each of the kHeroSlots.
  for (int i = 0; i < WarMemberInfo::kHeroSlots; ++i) {
    Bind(AllianceWarMemberTeamItems[i],
         Format("Rect_Content/Rect_Team/ScrollViewLoop/Content/Item{0}", i + 1));
  }
  Bind(Text_AvailablePoints, "Rect_Content/Rect_Points/Text_AvailablePoints");
  Bind(Text_BonusPoints, "Rect_Content/Rect_Points/Text_BonusPoints");
  Bind(Rect_Prompt, "Text_Prompt");
}

void Window_AllianceWarPlayerInfoScript::OnData() {
  HOTFIX(this);
  // The window may be opened without a member. The pointer is then null, and UpdateView and the
  // answer's handler both test for it.
  m_WarMemberInfo = DataOrDefault<Param>();
  // Only an enemy may be attacked: of one's own side the sheet asks nothing and says nothing.
  if (m_WarMemberInfo && m_WarMemberInfo->AllianceCampType() != CampType::Own) {
    // Only sends the question. The answer comes later as a notification and ends in
    // OnWarCanAttackTarget.
    AllianceModel::CSCanAttackTarget(m_WarMemberInfo->Id);
  }
}

void Window_AllianceWarPlayerInfoScript::OnOpen() {
  HOTFIX(this);
  const auto hide = [] { WindowManager::HideWindow(WindowType::Window_AllianceWarPlayerInfo); };
  OnClick("Rect_Top/GameButton_Close", hide);
  OnClick("GameButton_Ok", hide);
  Listen<Payload>(ApplicationCMD::AllianceWarCanAttackTarget,
                  &Window_AllianceWarPlayerInfoScript::OnWarCanAttackTarget);
  // UpdateView hides the prompt, so calling it again after the answer has come would take the
  // refusal off the screen.
  UpdateView();
}

// The prompt, the team list and the empty text are hidden first, then one of the last two is shown
// again. Without a member all three stay hidden, and the labels keep the text they had.
void Window_AllianceWarPlayerInfoScript::UpdateView() {
  HOTFIX(this);
  Rect_Prompt->SetActive(false);
  Rect_TeamScrollView->SetActive(false);
  Rect_TeamEmpty->SetActive(false);
  if (!m_WarMemberInfo) return;
  const WarMemberInfo& member = *m_WarMemberInfo;
  Text_MemberName->SetText(member.Name());
  avatarItem->SetItemData({.AvatarInfo = member.AvatarInfo,
                           .ImageId = member.IconId,
                           .MedalLevel = IconUtil::CalculateMedalLv(member.Trophies),
                           .PlayerLevel = member.Level});
  Text_AllianceName->SetText(member.AllianceName());
  Image_AllianceIconBg->SetSprite(member.AllianceIconBgSprite());
  const auto pattern = member.AllianceIconSprite();
  Image_AllianceIcon->SetSprite(pattern);
  // An alliance may have no pattern sprite. The pattern's node is then switched off and the
  // background stands alone, and a later member with a pattern switches it on again.
  Image_AllianceIcon->GetNode().SetActive(pattern != nullptr);
  // The number of the member type is the key into the rank table. A found row gives a translated
  // name, a missing one the plain English word from RankName.
  const auto rank = ConfAllianceRank::Get(static_cast<int>(member.Type));
  Text_MemberType->SetText(rank ? Tr(rank->name) : RankName(member.Type));
  const DateTime joined = TimeHelper::JavaLongTimeToDateTime(member.JoinTime);
  Text_JoinTime->SetText(
      Tr("player_info_alliance_join_desc_001", TimeHelper::GetDateText3(joined)));
  SetIcon(Image_Online, IconType::Alliance, member.OnlineSprite());
  Text_Online->SetText(member.OnlineDesc());
  Text_Power->SetText(NumHelper::WholeNumber(member.TeamPower));
  Text_Cost->SetText(NumHelper::WholeNumber(member.TeamCost));
  Text_AvailablePoints->SetText(
      Tr("alliance_war_player_score_001", static_cast<int>(member.CurrentPoint)));
  Text_BonusPoints->SetText(
      Tr("alliance_war_player_score_002", static_cast<int>(member.BonusPoint)));
  // Leaves early with the team list still hidden. A list whose entries are all null is not empty,
  // so it passes this test and shows the list with every row hidden.
  if (member.WarHeroInfos.empty()) return Rect_TeamEmpty->SetActive(true);
  Rect_TeamScrollView->SetActive(true);
  // Walks over the slots and not over the heroes, so heroes beyond the last slot are not shown.
  // With two heroes, rows 0 and 1 are filled and every later row gets a null hero and stays
  // hidden.
  for (size_t i = 0; i < AllianceWarMemberTeamItems.size(); ++i) {
    const Ref<AllianceWarMemberTeamItemScript2>& row = AllianceWarMemberTeamItems[i];
    const WarHeroPtr hero = i < member.WarHeroInfos.size() ? member.WarHeroInfos[i] : nullptr;
    // Hidden before the test, so that a row filled for an earlier member does not stay when this
    // one has fewer heroes.
    row->Hide();
    if (hero) {
      row->SetData(hero);
      row->Show();
    }
  }
}

void Window_AllianceWarPlayerInfoScript::OnWarCanAttackTarget(const Payload& value) {
  HOTFIX(this, value);
  const auto* answer = value.If<msg::SCCanAttackTarget>();
  // The notification is not addressed to this window. A payload of another type gives null, and an
  // answer about another target may belong to a member shown earlier, so both are dropped.
  if (!answer || !m_WarMemberInfo || answer->getTargetId() != m_WarMemberInfo->Id) return;
  // The prompt is the refusal: it shows when the result is false and goes when it is true.
  Rect_Prompt->SetActive(!answer->getResult());
}

// ---- 1818

void Window_AllianceWarAttackInfoScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(ListView_AttackHistory, "Rect_Content/Rect_AttackHistory/Scroll View");
  Bind(ListView_TopAttackers, "Rect_Content/Rect_TopAttackers/Scroll View");
  tabs_ = std::make_unique<WarTabs>(
      Child<Toggle>("Rect_Top/Toggle_Menu/Content/Item1"), Child("Rect_Content/Rect_AttackHistory"),
      Child<Toggle>("Rect_Top/Toggle_Menu/Content/Item2"), Child("Rect_Content/Rect_TopAttackers"));
  // The first tab is chosen here and not in OnOpen, which would throw away the player's choice at
  // each opening.
  tabs_->Select(0);
  // Both lists start with no rows, since nothing has been read from the model yet. UpdateData sets
  // the real counts.
  ListView_AttackHistory->Init(
      0, Handle<Ref<Node>(int)>(&Window_AllianceWarAttackInfoScript::OnGetLogItemByIndex));
  ListView_TopAttackers->Init(
      0, Handle<Ref<Node>(int)>(&Window_AllianceWarAttackInfoScript::OnGetMemberItemByIndex));
}

void Window_AllianceWarAttackInfoScript::OnData() {
  HOTFIX(this);
  UpdateData();
}

void Window_AllianceWarAttackInfoScript::OnOpen() {
  HOTFIX(this);
  const auto hide = [] { WindowManager::HideWindow(WindowType::Window_AllianceWarAttackInfo); };
  OnClick("Rect_Top/GameButton_Close", hide);
  OnClick("GameButton_Ok", hide);
  OnClick("Rect_Top/Toggle_Menu/Content/Item1", [this] { tabs_->Select(0); });
  OnClick("Rect_Top/Toggle_Menu/Content/Item2", [this] { tabs_->Select(1); });
}

// Each vector is replaced before its list gets the new count, because the row callbacks read these
// vectors. The war pointer is set first for the same reason: the attackers' rows are handed the
// war itself.
void Window_AllianceWarAttackInfoScript::UpdateData() {
  HOTFIX(this);
  m_AllianceWarInfo = &AllianceModel::Instance().AllianceWarInfo();
  m_AllianceWarAllLogs = m_AllianceWarInfo->AllianceWarAllLogs();
  ListView_AttackHistory->SetCount(static_cast<int>(m_AllianceWarAllLogs.size()));
  // The count alone does not tell that the contents have changed: five battles may have become
  // five others.
  ListView_AttackHistory->Refresh();
  m_WarMemberInfos = m_AllianceWarInfo->GetWarAllMemberInfos();
  ListView_TopAttackers->SetCount(static_cast<int>(m_WarMemberInfos.size()));
  ListView_TopAttackers->Refresh();
  // Only the battles have a text for an empty list; the ranking simply shows no rows.
  Child("Rect_Content/Rect_AttackHistory/Text_Empty")->SetActive(m_AllianceWarAllLogs.empty());
}

Ref<Node> Window_AllianceWarAttackInfoScript::OnGetLogItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  // An index outside the list gives no row. std::ssize is signed, so the comparison with an int
  // needs no cast.
  if (index < 0 || index >= std::ssize(m_AllianceWarAllLogs)) return nullptr;
  const Ref<Node> row = ListView_AttackHistory->NewRow("Item");
  row->Require<AllianceWarLogItemScript>()->SetData(m_AllianceWarAllLogs[index], nullptr);
  return row;
}

Ref<Node> Window_AllianceWarAttackInfoScript::OnGetMemberItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= std::ssize(m_WarMemberInfos)) return nullptr;
  const WarMemberPtr member = m_WarMemberInfos[index];
  const Ref<Node> row = ListView_TopAttackers->NewRow("Item");
  // The click keeps its own pointer to the member and not the index, so it still opens the player
  // this row was made for after UpdateData has replaced the list.
  row->Require<AllianceWarMemberTopAttackItemScript>()->SetData(
      index, *m_AllianceWarInfo, member, Handle([this, member] {
        WindowMemoryManager::ShowWindow(
            WindowType::Window_AllianceWarAttackInfo, Data(), WindowType::WINDOW_PLAYERINFO,
            RaidPlayerInfoParam{.targetId = member->Id,
                                .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromAlliance});
      }));
  return row;
}

// ---- 1819

void Window_AllianceWarDescriptionScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Text_EnemySupport, "Rect_Content/Rect_EnemySupport/Scroll View/Viewport/Content/Text");
  tabs_ = std::make_unique<WarTabs>(
      Child<Toggle>("Rect_Top/Toggle_Menu/Content/Item1"), Child("Rect_Content/Rect_WarRules"),
      Child<Toggle>("Rect_Top/Toggle_Menu/Content/Item2"), Child("Rect_Content/Rect_EnemySupport"));
  // Chosen once when the window is made, so that opening it again does not change the tab.
  tabs_->Select(0);
}

void Window_AllianceWarDescriptionScript::OnData() {
  HOTFIX(this);
  // Read from the model each time data arrives, whichever tab is open. The label sits in the
  // second tab's area, so the text is ready before that tab is chosen.
  Text_EnemySupport->SetText(AllianceModel::Instance().AllianceWarInfo().SkillDesc());
}

void Window_AllianceWarDescriptionScript::OnOpen() {
  HOTFIX(this);
  const auto hide = [] { WindowManager::HideWindow(WindowType::Window_AllianceWarDescription); };
  OnClick("Rect_Top/GameButton_Close", hide);
  OnClick("GameButton_Ok", hide);
  OnClick("Rect_Top/Toggle_Menu/Content/Item1", [this] { tabs_->Select(0); });
  OnClick("Rect_Top/Toggle_Menu/Content/Item2", [this] { tabs_->Select(1); });
}
