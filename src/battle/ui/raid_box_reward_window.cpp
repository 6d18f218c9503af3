/*
 * Lists the medal ranks in reverse table order and fills a row for each with its chest, name and
 * rewards. Opening the window gives the virtual list its length and jumps to the player's rank.
 * The list asks OnGetItemByIndex for a row, which turns the list index into a table row and hands
 * both to SetItemData. The jump and the mark on the player's row both rely on IndexOfMedalLevel,
 * so they point at the same row.
 */
#include "battle/ui/raid_box_reward_window.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_raid_rank.h"
#include "core/language_manager.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/widgets/rendering/ui_color.h"

namespace {

int Ranks() { return static_cast<int>(ConfRaidRank::array().size()); }

// Drops pair each id with the count at the same place; a shorter count list ends the pairs.
template <class Add>
void Pairs(const std::vector<int>& ids, const std::vector<int>& counts, Add add) {
  const size_t pairs = std::min(ids.size(), counts.size());
  for (size_t i = 0; i < pairs; ++i) add(ids[i], counts[i]);
}

}  // namespace

int Window_RaidsBoxReward::IndexOfMedalLevel(int medalLevel) {
  HOTFIX_RETURN(nullptr, medalLevel);
  // With 10 ranks, level 10 gives index 0 and level 1 gives 9; level 0 would give 10 and is held
  // at 9. The inner max keeps the upper bound from falling below the lower one when the table is
  // empty, which clamp does not allow.
  return std::clamp(Ranks() - medalLevel, 0, std::max(Ranks() - 1, 0));
}

void RaidBoxRewardItem::SetItemData(const ConfRaidRank* row, int index) {
  HOTFIX(this, row, index);
  if (!row) return;
  particleObj->SetActive(row->boxEffect == 1);
  ClearCells();
  // The row being filled: with keys 1..N in table order it is the row the index names.
  SetIcon(box, IconType::MainUI, row->boxImage);
  // Before the drop, so that a recycled row never keeps another rank's name or mark.
  MarkOwn(index == Window_RaidsBoxReward::IndexOfMedalLevel(PlayerModel::Instance().MedalLevel()),
          false);
  levelText->SetText(Tr(row->nameColor));
  tipText->SetTint(UIColor::blue1);
  const auto drop = ConfDrops::Get(row->rewardId);
  // A rank without a drop row keeps its chest and name and shows no rewards.
  if (!drop) return;
  const std::pair<int, int> tokens[] = {{1, drop->gemMax},
                                        {2, drop->foodMax},
                                        {3, drop->ironMax},
                                        {4, drop->farmerMax},
                                        {101, drop->exp}};
  for (const auto& [token, amount] : tokens) {
    // Amounts of zero get no cell.
    if (amount > 0) AddToken(token, amount);
  }
  for (const int hero : drop->sureHero) AddHero(hero);
  Pairs(drop->sureItem, drop->itemNum, [this](int id, int num) { AddMaterial(id, num); });
  for (const int troop : drop->sureTroop) AddTroop(troop);
  Pairs(drop->otherItemId, drop->otherItemNum, [this](int id, int num) { AddMaterial(id, num); });
}

void Window_RaidsBoxReward::OnInit() {
  HOTFIX(this);
  CloseOnClick("content/Rect_Top/gameButton_Close");
  CloseOnClick("content/gameButton_ok");
  Bind(rewardScrollView, "content/ScrollView");
  rewardScrollView->Init(0,
                         {BindingOwner(), [this](int index) { return OnGetItemByIndex(index); }});
}

void Window_RaidsBoxReward::OnOpen() {
  HOTFIX(this);
  // The count comes first, so that the index to jump to lies within the list.
  rewardScrollView->SetCount(Ranks());
  rewardScrollView->JumpTo(IndexOfMedalLevel(PlayerModel::Instance().MedalLevel()));
}

Ref<Node> Window_RaidsBoxReward::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= Ranks()) return nullptr;
  // The reverse of IndexOfMedalLevel: with 10 ranks, index 0 reads the last table row, 9, and
  // index 9 reads row 0.
  const ConfRaidRank& row = ConfRaidRank::array().at(Ranks() - 1 - index);
  const Ref<RaidBoxRewardItem> item =
      rewardScrollView->NewRow<RaidBoxRewardItem>("RaidBoxRewardItem");
  item->SetItemData(&row, index);
  return Ref<Node>(item->GetNode());
}
