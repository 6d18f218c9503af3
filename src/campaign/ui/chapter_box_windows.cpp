/*
 * Shows a chapter box before and after it is claimed. The first window opens on a ChapterBoxParam,
 * lists what the box would give from the drop tables and, on a claim, sends the request and closes
 * without waiting for an answer. The second opens on a RewardBoxParam, picks its title by where
 * the reward came from and leaves the list to Reveal. The two windows share no state, and closing
 * the second brings up a level-up that is still pending.
 */
#include "campaign/ui/chapter_box_windows.h"

#include "campaign/model/level_up.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_drops.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/layout/layout_group.h"
#include "engine/text/label.h"
#include "items/model/drop_helper.h"
#include "net/net.h"
#include "protocol/campaign.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr Vec2 kRoomyCell{155, 278};
constexpr Vec2 kNarrowCell{129, 278};
constexpr int kClosingClick = 1;

// Puts the drop's tokens first, then its sure heroes, items and troops; a hero or troop counts as
// one. An unknown drop id gives an empty list, so the window opens without cells.
RewardEntries Preview(int drop_id) {
  const auto row = ConfDrops::Get(drop_id);
  if (!row) return {};
  RewardEntries rewards = TokensOf(DropHelper::GetDDropInfo(drop_id));
  for (const int sn : row->sureHero) rewards.push_back({RewardKind::kHero, sn, 1});
  for (size_t i = 0; i < row->sureItem.size(); ++i) {
    // The counts run parallel to the items and may be fewer: with items {7, 9} and counts {5},
    // item 9 is listed with 0.
    const int count = i < row->itemNum.size() ? row->itemNum[i] : 0;
    rewards.push_back({RewardKind::kItem, row->sureItem[i], count});
  }
  for (const int sn : row->sureTroop) rewards.push_back({RewardKind::kTroop, sn, 1});
  return rewards;
}

std::string_view TitleKey(FromType source) {
  using enum FromType;
  switch (source) {
    case FROM_PVP_BOX: return "raid_get_reward_title_001";
    case FROM_RESOLVE_HERO: return "titan_hunt_panel_btn_001";
    case FROM_TAROT: return "common_rewards_title_txt";
    case FROM_ALCHEMY_LAB: return "alchemy_trans_desc_26";
    case FROM_NEW_PVE: return "reward_box_title_001";
    case FROM_CHAMPION_SHIP: return "Ranking_list_Reward_title";
    case FROM_NEW_BATTLEPASS_RECIVE: return "new_battlepass_reward1";
    case FROM_NEW_BATTLEPASS_END: return "new_battlepass_reward2";
    default: return "get_reward_panel_title_001";
  }
}

}  // namespace

void Window_ChapterBoxScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Rect_Top/GameButton_Close");
  CloseOnClick("GameButton_Ok");
  OnClick("GameButton_Get", &Window_ChapterBoxScript::Claim);
}

void Window_ChapterBoxScript::OnOpen() {
  HOTFIX(this);
  const Param* box = Data().If<Param>();
  // Past this check chapterInfo is set; RefreshAllContent and Claim both follow the pointer
  // without testing it again.
  box && box->chapterInfo ? RefreshAllContent(*box) : Close();
}

void Window_ChapterBoxScript::RefreshAllContent(const Param& box) {
  HOTFIX(this, box);
  Child("GameButton_Get")->SetActive(box.canGet);
  Child("GameButton_Ok")->SetActive(!box.canGet);
  // The hint tells how to open the chest, until it is open.
  Child<Label>("Text_Hint")->SetText(Tr(box.canGet ? "chapter_box_ready" : "chapter_box_hint"));
  const Ref<Node> content = Child("Rect_Rewards")->Child("Content");
  content->DestroyChildren();
  content->SetPosition({0, 0});
  const RewardEntries rewards = Preview(box.chapterInfo->ConfChapterList->chapterBoxDropID);
  for (const RewardEntry& reward : rewards) {
    content->Require<CommonItemScript>()->Add(reward, false);
  }
  // Up to eight rewards fill rows of four roomy cells. From the ninth on the cells narrow and the
  // rows are held at two, so nine rewards take five columns and the list grows sideways.
  const bool fits = rewards.size() <= kColumns * kRows;
  const Ref<Grid> grid = content->Require<Grid>();
  grid->SetCellSize(fits ? kRoomyCell : kNarrowCell);
  grid->SetColumns(fits ? kColumns : 0);
  grid->SetRows(fits ? 0 : kRows);
  // Comes last, since the labels must exist and the cell width be settled before they can be
  // fitted to one another.
  FitLabelsAlike(*content, "Text_Name");
}

void Window_ChapterBoxScript::Claim() {
  HOTFIX(this);
  msg::CSObtainChapterBoxReward request;
  request.setChapterId(DataAs<Param>().chapterInfo->Id);
  Net::Send(request, true);
  Close();
}

void Window_ChapterBoxGetRewardScript::OnInit() {
  HOTFIX(this);
  BindStrip();
  CloseOnClick("Rect_Top/GameButton_Close");
  CloseOnClick("GameButton_Ok");
  Child<GameButton>("GameButton_Ok")->SetMusicIndex(kClosingClick);
}

void Window_ChapterBoxGetRewardScript::OnOpen() {
  HOTFIX(this);
  SoundManager::Instance().PlaySound(kOpenSound);
  const Param* box = Data().If<Param>();
  if (!box) return Close();
  Child<Label>("Text_Title")->SetText(Tr(TitleKey(box->FromType)));
  Reveal(box->DDropInfo);
}

void Window_ChapterBoxGetRewardScript::OnClose() {
  HOTFIX(this);
  Dispose();
  // Experience in the chest may have raised the player's level: it is celebrated now, not after
  // the next battle.
  ShowPendingLevelUp();
}
