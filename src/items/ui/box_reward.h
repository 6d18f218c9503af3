// The strip of a reward box, which reveals its icons one by one and scrolls to follow them, and
// then rests on the first. Icons stand a fixed pitch apart and the view is a whole number of
// pitches wide, so that wherever the strip rests, by itself or let go by the player, it shows
// whole icons; a strip whose icons all fit does not move. The style "reward-strip" is its
// template.
#pragma once

#include "engine/input/pointer_event.h"
#include "items/ui/ui_item.h"
#include "protocol/common.pb.h"

class Grid;
class ScrollView;

class BoxRewardScript final : public Component, public WheelHandler {
 public:
  // For the window to run among its own routines, and to stop when the player skips it.
  Routine RefreshAllContent(msg::DDropInfo dropInfo);
  // Shows everything at once, from the first.
  void OnClickButtonEffectBg(const msg::DDropInfo& dropInfo);
  // Brings the last of that many icons into view.
  void OnTweenToPos(int index);
  void ScrollToStart();
  // Glides back to the first icon, once the reveal has brought the last into view.
  void SlideToStart();

  void Describe(Fields& fields) override;

  // A notch of the wheel moves the strip one icon on or back, from where it rests.
  bool TakesWheel() const override;
  void OnWheel(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  void Reset(size_t count);
  // Where the player let go, the nearest place that shows whole icons.
  void Settle();
  // Glides to the place, one pitch apart from StartX, that shows whole icons from that one on.
  void SettleOn(int stop);
  // False for a kind that the strip cannot show.
  bool Reveal(const RewardEntry& reward);
  void JumpTo(float x);
  // Where the content stands when its first icon is at the left of the view.
  float StartX() const;
  // The last of the places, one pitch apart from StartX, that show whole icons.
  int LastStop() const;

  Ref<Node> Rect_RewardsContent;
  Ref<ScrollView> Scroll_Rewards;
  Ref<Grid> ContentGrid;
  UIItemModels models_;
  Ref<Node> GameButton_EffectBg;  // Catches the tap that skips; hidden when the reveal ends.
};
