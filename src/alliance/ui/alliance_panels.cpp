/*
 * Fills three panels that sit inside the alliance windows: a summary of one alliance, its member
 * list and a search with results. OnInit binds the controls, OnOpen attaches taps and messages,
 * and a refresh copies data from AllianceModel before it draws from that copy. The summary and the
 * member list decide at construction, by window id, whether they show the player's own alliance or
 * another, and only the own kind listens for ALLIANCE_UPDATE. List rows are filled by index from
 * the panel's copy, so the copy has to be replaced before the list gets its new count.
 */
#include "alliance/ui/alliance_panels.h"

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "alliance/ui/alliance_cells.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/raid_params.h"
#include "config/tables/conf_alliance_activities_rank.h"
#include "config/tables/conf_alliance_label.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

// UpdateView writes to this many label slots at most; the nodes Item1 to Item3 must exist for
// OnInit to bind.
constexpr int kShownLabels = 3;
constexpr float kTipPivot = 0.5F;

// Each recycle distance is 100 more than the matching create distance (500 against 400, 5600
// against 5500), so a row made at the edge is not dropped again at once.
const VirtualList::Settings kListSettings{
    .recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500};

AllianceModel& Model() { return AllianceModel::Instance(); }

Vec2 Place(const Ref<GameButton>& button) { return button->GetNode().WorldPosition(); }

// A window opened from a tab of the alliance's own window brings the player back to that tab,
// whichever tab the alliance's window itself was opened on; elsewhere the panel's window comes
// back as it was opened.
Payload BackTo(const UIInlineView& panel, AllianceMenuType tab) {
  if (panel.WindowId() == WindowType::Window_Alliance) return AllianceMenuParam{tab};
  return panel.Data();
}

}  // namespace

// ---- The summary

AllianceInfoScript::AllianceInfoScript(Ref<Node> root, int windowId)
    : UIInlineView(std::move(root), windowId),
      m_InfoType(windowId == WindowType::Window_Alliance ? InfoType::Self : InfoType::Other) {}

void AllianceInfoScript::OnInit() {
  HOTFIX(this);
  Bind(IconBg, "IconBg");
  Bind(Icon, "IconBg/Icon");
  Bind(Text_Name, "Image_Bg1/Name");
  Bind(Text_Desc, "Image_Bg1/Desc");
  // Emptied first so that running OnInit again leaves three slots and not six. UpdateView uses the
  // position in this vector as the label's position.
  AllianceLabelItems.clear();
  // Node names count from 1 and the vector from 0, so Item1 ends up at index 0.
  for (int slot = 1; slot <= kShownLabels; ++slot) {
    AllianceLabelItems.push_back(
        Child<AllianceLabelItemScript>(fmt::format("Image_Bg1/Lables/Item{}", slot)));
  }
  Bind(LanguageButton, "Image_Bg1/Language");
  Bind(Image_Language, "Image_Bg1/Language/Image");
  Bind(Text_Leader, "Image_Bg2/Leader");
  Bind(Text_Members, "Image_Bg2/Members");
  Bind(MembersButton, "Image_Bg2/MembersButton");
  Bind(Text_Score, "Image_Bg2/Score");
  Bind(ScoreButton, "Image_Bg2/ScoreButton");
  Bind(Text_RequiredTrophies, "Image_Bg2/RequiredTrophies");
  Bind(Text_Type, "Image_Bg2/Type");
  Bind(Image_GveLevel, "Image_Bg2/GveLevel/Image");
  Bind(Text_GveLevel, "Image_Bg2/GveLevel/Text");
  Bind(GveLevelInfo, "Image_Bg2/GveLevel/Image_Info");
}

void AllianceInfoScript::OnOpen() {
  HOTFIX(this);
  OnClick(LanguageButton, [this] {
    TipManager::ShowCommonTip(Tr("ui_tips_title_alliance_language"),
                              Tr("ui_tips_content_alliance_language"),
                              Place(LanguageButton) + Vec2{-0.8F, -0.8F}, kTipPivot, false);
  });
  // Answers taps while the button is enabled, which UpdateView allows for InfoType::Self only;
  // taps on the disabled button go to the handler below.
  OnClick(MembersButton,
          [] { WindowManager::ShowWindow(WindowType::Window_AllianceJurisdictionExplain); });
  // What each rank may do opens from the own alliance's page only; elsewhere the grey button
  // says where to look.
  On(MembersButton->onUnEnableClick(), [] {
    TipManager::ShowErrorTip(Model().HasLeague() ? "alliance_ranks_explain_own_only"
                                                 : "alliance_ranks_explain_join_first");
  });
  // The figures are read when the button is tapped, so the tip shows those of the latest
  // UpdateData and not those at opening.
  OnClick(ScoreButton, [this] {
    TipManager::ShowAllianceTip(
        Tr("alliance_tips_title_001"),
        Tr("alliance_score_tips_desc_artifact_001", m_AllianceInfo.TotalMedals,
           m_AllianceInfo.TitanScore, m_AllianceInfo.WarScore),
        Place(ScoreButton) + Vec2{0, -1.6F});
  });
  OnClick(GveLevelInfo, [this] {
    // Elsewhere it may be any alliance, so the tip does not call it the player's.
    const char* desc = m_InfoType == InfoType::Self ? "alliance_activities_reward_desc"
                                                    : "alliance_activities_reward_desc_other";
    TipManager::ShowAllianceTip(Tr("alliance_activities_rank"), Tr(desc, GveLevelName),
                                Place(ScoreButton) + Vec2{0, -1.6F});
  });
  // The Other kind subscribes to nothing here and is redrawn only when OnUpdateView is called from
  // outside.
  if (m_InfoType == InfoType::Self)
    Listen(ApplicationCMD::ALLIANCE_UPDATE, &AllianceInfoScript::OnUpdateView);
}

void AllianceInfoScript::OnUpdateView() {
  HOTFIX(this);
  // UpdateView draws from the members that UpdateData fills, so swapping the two calls would show
  // the previous state.
  UpdateData();
  UpdateView();
}

void AllianceInfoScript::UpdateData() {
  HOTFIX(this);
  // A copy by value: the tips opened later quote the same record that the labels were drawn from,
  // even if the model has changed since.
  m_AllianceInfo =
      m_InfoType == InfoType::Self ? Model().MyAllianceInfo() : Model().OtherAllianceInfo();
  // The names run against the levels: level 1 takes index 0, which is name5, and level 5 takes
  // index 4, which is name1.
  static constexpr const char* kLevelNames[] = {
      "alliance_activities_task_rank_name5", "alliance_activities_task_rank_name4",
      "alliance_activities_task_rank_name3", "alliance_activities_task_rank_name2",
      "alliance_activities_task_rank_name1"};
  GverankInfo = ConfAllianceActivitiesRank::Get(m_AllianceInfo.GveLevel);
  // Levels start at 1 and the array at 0. Level 0 or level 6 would read outside the five entries,
  // so the lookup is skipped for them.
  if (m_AllianceInfo.GveLevel >= 1 && m_AllianceInfo.GveLevel <= std::ssize(kLevelNames)) {
    GveLevelName = Tr(kLevelNames[m_AllianceInfo.GveLevel - 1]);
  }
}

void AllianceInfoScript::UpdateView() {
  HOTFIX(this);
  const AllianceInfo& info = m_AllianceInfo;
  IconBg->SetSprite(info.IconBgSprite());
  const auto symbol = info.IconSprite();
  // Without a symbol the node is switched off, so that the picture of an alliance shown earlier
  // does not stay on the background.
  Icon->GetNode().SetActive(static_cast<bool>(symbol));
  if (symbol) Icon->SetSprite(symbol);
  Text_Name->SetText(info.Name);
  Text_Desc->SetText(info.Desc);
  Image_Language->SetSprite(info.LanguageSprite());
  // Hidden before filling, because an alliance with fewer labels than the last one would otherwise
  // keep the old ones in the remaining slots.
  for (const Ref<AllianceLabelItemScript>& slot : AllianceLabelItems) slot->Hide();
  // Five labels in the record give 3 here, one gives 1, and none skips the loop.
  const int labels = std::min<int>(kShownLabels, std::ssize(info.LabelList));
  for (int i = 0; i < labels; ++i) {
    const auto row = ConfAllianceLabel::Get(info.LabelList[i]);
    // A label id without a table row leaves its own slot hidden and the others do not move up: if
    // the second of three is missing, the first and third slots show.
    if (!row) continue;
    AllianceLabelItems[i]->SetData(row);
    AllianceLabelItems[i]->SetState(true);
  }
  // The rank row is null when the table has none for this level, so the icon is touched only when
  // there is a row to read.
  if (GverankInfo)
    SetIcon(Image_GveLevel, IconType::AllianceGve, GverankInfo->rankicon, &NeedUnload());
  Text_Leader->SetText(Tr("alliance_main_panel_leader_001", info.LeaderName));
  Text_Members->SetText(FormatShown("{0}/{1}",
                                    Tr("alliance_main_panel_members_001", info.CurMemberNum),
                                    AllianceInfo::MaxMemberNum));
  MembersButton->SetButtonEnable(m_InfoType == InfoType::Self);
  Text_Score->SetText(Tr("alliance_main_panel_score_001", info.Score()));
  Text_RequiredTrophies->SetText(Tr("alliance_main_panel_required_001", info.RequiredTrophies));
  Text_Type->SetText(
      Tr("alliance_main_panel_type_001", AllianceModel::GetAllianceTypeString(info.Type)));
  // Both lines of the summary read at one size: a long join rule or name shrinks the rest with it.
  const Ref<Label> summary[] = {Text_Leader,           Text_Members, Text_Score,
                                Text_RequiredTrophies, Text_Type,    Text_GveLevel};
  // Has to stay after the texts are set, since the common size depends on how long they are.
  FitLabelsAlike(summary);
}

// ---- The member list

AllianceMemberListScript::AllianceMemberListScript(Ref<Node> root, int windowId)
    : UIInlineView(std::move(root), windowId),
      m_MemberListType(windowId == WindowType::Window_Alliance ? MemberListType::Self
                                                               : MemberListType::Other) {}

void AllianceMemberListScript::OnInit() {
  HOTFIX(this);
  Bind(list_, "Scroll View");
  // The list starts with no rows and calls FillRow for each one it needs, once OnUpdateView has
  // given it a count.
  list_->Init<AllianceMemberItemScript>(
      0, "Item", Handle<void(AllianceMemberItemScript&, int)>(&AllianceMemberListScript::FillRow));
  list_->SetSettings(kListSettings);
}

void AllianceMemberListScript::OnOpen() {
  HOTFIX(this);
  if (m_MemberListType == MemberListType::Self)
    Listen(ApplicationCMD::ALLIANCE_UPDATE, &AllianceMemberListScript::OnUpdateView);
}

void AllianceMemberListScript::OnUpdateView() {
  HOTFIX(this);
  // FillRow reads the new vector with at(), which throws past the end, so the data must be in
  // place before the count changes.
  UpdateData();
  list_->SetCount(static_cast<int>(m_AllianceMemberInfoList.size()), false);
  // The count can be the same while the members behind it differ, so the rows are filled again as
  // well.
  list_->Refresh();
}

void AllianceMemberListScript::UpdateData() {
  HOTFIX(this);
  AllianceData& data = m_MemberListType == MemberListType::Self ? Model().MyAllianceData()
                                                                : Model().OtherAllianceData();
  // The vector belongs to the panel but its records are shared pointers, so a member on show stays
  // alive if the model drops it.
  m_AllianceMemberInfoList = data.GetAllianceMemberInfos();
}

void AllianceMemberListScript::FillRow(AllianceMemberItemScript& row, int index) {
  HOTFIX(this, row, index);
  row.SetData(index, m_AllianceMemberInfoList.at(index),
              Handle<void(const AllianceMemberInfo&)>(&AllianceMemberListScript::OpenPlayer));
}

void AllianceMemberListScript::OpenPlayer(const AllianceMemberInfo& member) {
  HOTFIX(this, member);
  // The first two arguments say which window to return to and with what payload, the last two
  // which window to open now.
  WindowMemoryManager::ShowWindow(
      WindowId(), BackTo(*this, AllianceMenuType::Members), WindowType::WINDOW_PLAYERINFO,
      RaidPlayerInfoParam{.targetId = member.Id,
                          .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromAlliance});
}

// ---- The search

void AllianceSearchScript::OnInit() {
  HOTFIX(this);
  // The results live in the model and outlast this panel, so they are cleared to keep an earlier
  // search out of a newly built one.
  Model().SearchAllianceInfoList.clear();
  Bind(Input_Name, "Rect_Search/Input_Name");
  Bind(list_, "Scroll View");
  Bind(Rect_NoFound, "Rect_NoFound");
  list_->Init<AllianceInfoItemScript>(
      0, "Item", Handle<void(AllianceInfoItemScript&, int)>(&AllianceSearchScript::FillRow));
  list_->SetSettings(kListSettings);
}

void AllianceSearchScript::OnData() {
  HOTFIX(this);
  UpdateData();
}

void AllianceSearchScript::UpdateData() { HOTFIX(this); }

void AllianceSearchScript::OnOpen() {
  HOTFIX(this);
  OnClick("Rect_Search/GameButton_Search", &AllianceSearchScript::Search);
  Listen(ApplicationCMD::ALLIANCE_SEARCH, &AllianceSearchScript::Refresh);
}

void AllianceSearchScript::OnClose() {
  HOTFIX(this);
  NeedUnload().UnloadAll();
}

// Only sends the request. The list changes later, when ALLIANCE_SEARCH arrives and runs Refresh;
// an empty field is sent as it is.
void AllianceSearchScript::Search() {
  HOTFIX(this);
  AllianceModel::CSLeagueSearch(Input_Name->Text());
}

void AllianceSearchScript::OnUpdateView() {
  HOTFIX(this);
  Refresh();
}

void AllianceSearchScript::Refresh() {
  HOTFIX(this);
  UpdateData();
  // Rows are filled from this copy, so results that replace the model's list cannot shift the
  // indexes under rows already counted.
  m_SrarchAllianceInfoList = Model().SearchAllianceInfoList;
  list_->SetCount(static_cast<int>(m_SrarchAllianceInfoList.size()));
  list_->Refresh();
  // An empty list is the only test, so the node is also on when a refresh comes before any search
  // has been answered.
  Rect_NoFound->SetActive(m_SrarchAllianceInfoList.empty());
}

void AllianceSearchScript::FillRow(AllianceInfoItemScript& row, int index) {
  HOTFIX(this, row, index);
  row.SetData(index, m_SrarchAllianceInfoList.at(index),
              Handle<void(const AllianceInfo&)>(&AllianceSearchScript::OpenInfo));
}

// Hands over only the id of the alliance. From the alliance's main window the way back leads to
// the Alliances tab, where the results are still in the model.
void AllianceSearchScript::OpenInfo(const AllianceInfo& info) {
  HOTFIX(this, info);
  WindowMemoryManager::ShowWindow(WindowId(), BackTo(*this, AllianceMenuType::Alliances),
                                  WindowType::Window_AllianceInfo,
                                  AllianceInfoParam{.AllianceId = info.Id});
}
