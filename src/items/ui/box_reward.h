// The strip of a reward box, which reveals its icons one by one and scrolls to follow them. The
// style "reward-strip" is its template.
#pragma once

#include "items/ui/ui_item.h"
#include "protocol/common.pb.h"

class Grid;
class ScrollView;

class BoxRewardScript final : public Component {
 public:
  // For the window to run among its own routines, and to stop when the player skips it.
  Routine RefreshAllContent(msg::DDropInfo dropInfo);
  // Shows everything at once, scrolled to the end.
  void OnClickButtonEffectBg(const msg::DDropInfo& dropInfo);
  // Brings the last of that many icons into view.
  void OnTweenToPos(int index);
  void ScrollToStart();

  void Describe(Fields& fields) override;

 private:
  void Reset(size_t count);
  // False for a kind that the strip cannot show.
  bool Reveal(const RewardEntry& reward);
  void JumpTo(float x);

  Ref<Node> Rect_RewardsContent;
  Ref<ScrollView> Scroll_Rewards;
  Ref<Grid> ContentGrid;
  UIItemModels models_;
  Ref<Node> GameButton_EffectBg;  // Catches the tap that skips; hidden when the reveal ends.
};
