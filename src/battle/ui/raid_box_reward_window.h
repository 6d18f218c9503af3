// The chest of every medal rank, from the highest down, with what each holds for sure and the
// player's own rank marked. It only shows: the raid arena claims the chest.
#pragma once

#include "battle/ui/box_reward_rows.h"
#include "ui/framework/ui_window.h"

struct ConfRaidRank;
class VirtualList;

class RaidBoxRewardItem final : public BoxRewardRow {
 public:
  // `index` is the row's place in the list; the player's own rank is marked.
  void SetItemData(const ConfRaidRank* row, int index);
};

class Window_RaidsBoxReward final : public UIWindow {
 public:
  Window_RaidsBoxReward() { UseScaleBackEffect(); }

  // The list index of a medal level, kept within the list.
  static int IndexOfMedalLevel(int medalLevel);

 private:
  void OnInit() override;
  void OnOpen() override;
  Ref<Node> OnGetItemByIndex(int index);

  Ref<VirtualList> rewardScrollView;
};
