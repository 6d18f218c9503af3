/*
 * Shows reward records as rows of a list, each with a time, a source and its reward cells. Opening
 * asks for the records and at once draws those that the model already holds; the reply runs
 * UpdateData again. The row callback reads the window's own vector by index, so the vector and the
 * list's count have to change together. SetData rewrites all the labels and cells, which lets a
 * row be filled again with another record.
 */
#include "player/ui/settings/recent_rewards_window.h"

#include <algorithm>

#include "common/common_util.h"
#include "core/language_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "protocol/common.pb.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/time_helper.h"

namespace {

// By kind, from 1.
constexpr std::string_view RewardTypeString[] = {
    "setting_reward_show_panel_titan_reward_desc",
    "setting_reward_show_panel_reward_desc_002",
    "setting_reward_show_panel_reward_desc_001",
    "setting_reward_show_panel_reward_desc_003",
    "setting_reward_show_panel_reward_desc_004",
    "setting_reward_show_panel_reward_desc_006",
    "setting_reward_show_panel_reward_desc_005",
    "defeated_panel_btn_001",
    "setting_reward_show_panel_reward_desc_007",
    "summon_artifact_name_001",
    "setting_reward_show_panel_reward_desc_008",
    "recent_activity_source_receivedpvpeventrewards",
    "setting_reward_show_mythic_titan_reward_desc",
    "Ranking_list_Recent_tips",
    "balance_match_recent_activity_source_receivedpvpeventrewards",
    "raids_balance_match_bonus_points_title",
    "new_setting_reward_show_panel_reward_desc_008",
    "quests_month_Recent_tips",
};

// The height worked out in SetAwardItems assumes this many cells to a line. A layout that wraps
// elsewhere would leave the row too tall or too short.
constexpr int kCellsPerLine = 10;
constexpr float kOneLineHeight = 290;
constexpr float kFurtherLineHeight = 138;
constexpr float kCreateRowsWithin = 300;
constexpr Vec2 kHelpTipOffset{0, -1.5F};
constexpr float kCellScale = 0.55F;

void ShowReward(Node& cell, const msg::DBonus& reward) {
  cell.Require<AwardItemScript1>()->SetItemData(reward.getType(), reward.getAmountType(),
                                                reward.getAmount(), kCellScale);
}

}  // namespace

void RecentActivityItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Time", Text_Time);
  fields("Text_Name", Text_Name);
  fields("Text_Title", Text_Title);
  fields("Rect_AwardItem", Rect_AwardItem);
  fields("Rect_AwardContent", Rect_AwardContent);
}

void RecentActivityItemScript::SetData(const msg::DRewardRecord& record) {
  HOTFIX(this, record);
  const int kind = record.getRewardType();
  // The table is read at kind - 1, so with its 18 entries the kinds 1 to 18 are valid, while 0 and
  // 19 both end up here.
  if (kind < 1 || kind > std::ssize(RewardTypeString)) {
    for (const Ref<Label>& label : {Text_Time, Text_Name, Text_Title}) label->SetText("");
    // The empty list still has work to do: it hides cells left from an earlier record and brings
    // the row back to the height of one line.
    return SetAwardItems({});
  }
  Text_Time->SetText(
      TimeHelper::GetDateText3(TimeHelper::JavaLongTimeToDateTime(record.getRewardTime())));
  Text_Name->SetText(Tr(RewardTypeString[kind - 1]));
  Text_Title->SetText(
      fmt::format("<color=#adff31>{}</color>", Tr("setting_reward_show_panel_gained_txt")));
  SetAwardItems({record.getRewards().begin(), record.getRewards().end()});
}

void RecentActivityItemScript::SetAwardItems(const std::vector<msg::DBonus>& rewards) {
  HOTFIX(this, rewards);
  const int count = static_cast<int>(rewards.size());
  while (Rect_AwardContent->ChildCount() < count) Rect_AwardItem->Clone(Rect_AwardContent);
  // Cells are added but not removed, so those left over from a longer record are switched off.
  // With 5 cells and 3 rewards, indexes 3 and 4 are hidden.
  for (int index = 0; index < Rect_AwardContent->ChildCount(); ++index) {
    const Ref<Node> cell = Rect_AwardContent->ChildAt(index);
    cell->SetActive(index < count);
    if (index < count) ShowReward(*cell, rewards[index]);
  }
  // Counts the lines after the first. Up to 10 rewards give 0 and a height of 290, 11 give 1 and
  // 428, and 21 give 2 and 566. Taking 1 off first keeps a full line of 10 from counting as a
  // second one.
  const int further_lines = std::max(count - 1, 0) / kCellsPerLine;
  GetNode().SetHeight(kOneLineHeight + kFurtherLineHeight * static_cast<float>(further_lines));
}

void Window_RecentActivityScript::OnInit() {
  HOTFIX(this);
  Bind(list_, "Scroll View");
  list_->SetSettings(CommonUtil::GetSuperListViewInitParam(kCreateRowsWithin));
  list_->Init<RecentActivityItemScript>(0, "Item",
                                        {this, [this](RecentActivityItemScript& row, int index) {
                                           row.SetData(*m_DRewardRecords.at(index));
                                         }});
  CloseOnClick("GameButton_Close");
  CloseOnClick("GameButton_Ok");
  OnClick("Image_Help", [this] {
    TipManager::ShowAllianceTip(Tr("setting_reward_show_panel_title"),
                                Tr("setting_reward_show_panel_tips_desc_2"),
                                Child("Image_Help")->WorldPosition() + kHelpTipOffset);
  });
}

void Window_RecentActivityScript::OnOpen() {
  HOTFIX(this);
  // Listening starts before the request goes out, so the reply finds its handler in place.
  Listen<Payload>(ApplicationCMD::SCRewardRecord, [this](const Payload&) { UpdateData(); });
  RewardRecordModel::Instance().CSRewardRecord();
  UpdateData();
}

void Window_RecentActivityScript::UpdateData() {
  HOTFIX(this);
  // The vector is replaced before the count is set, because a larger count over the old vector
  // could ask for a record that is not there.
  m_DRewardRecords = RewardRecordModel::Instance().GetRewardRecords();
  list_->SetCount(static_cast<int>(m_DRewardRecords.size()));
  Child("NoRecentActivity")->SetActive(m_DRewardRecords.empty());
}
