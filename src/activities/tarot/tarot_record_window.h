// The record of the tarot's draw: every card face up, the won ones where they were turned and the
// rest with their chance of being the next.
#pragma once

#include <map>

#include "ui/framework/ui_window.h"

class GameButton;
class TarotDrawCardItem;

class Window_TarotRewardsRecord final : public UIWindow {
 public:
  // The weight of the chosen rewards not yet won.
  static int CalTotalWeight();

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBack() override;

  void SetRewardItemList();
  int GetItemKey(int pos) const { return pos + selectCount * 100; }
  void OnCloseUI();

  Ref<Node> itemParentTf;
  Ref<GameButton> GameButton_Close, GameButton_OK;
  int selectCount = 0;
  Ref<Node> tarotDrawCardGroup;
  std::map<int, Ref<TarotDrawCardItem>> drawCardItemDict;
};
