// The seven-day gift: the package's price, hero and count-down while it is not bought, and one
// cell for each day's reward, claimed as the days unlock.
#pragma once

#include <optional>
#include <span>

#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "protocol/gifts.pb.h"
#include "ui/framework/ui_window.h"

struct ConfSell;
class GameButton;
class HeroDisplayHandle;
class Label;
class VirtualList;

class SevenDayGiftItem final : public Component {
 public:
  void SetData(const msg::DSevenDailyInfo& info, int index);
  // The scale at which the counts of all of `days`' rewards fit where this day writes its own; none
  // while it shows no count to measure them in.
  std::optional<float> CountScale(std::span<const msg::DSevenDailyInfo> days);
  void FitCounts(float scale);

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void UpdateTimeButton();
  // A count-down is drawn at the size of the other days' count-downs, any other caption at its own.
  void FitCaption();
  void UpdateAwardList();
  void OnBtnGetRewardClick();
  void SayWhyNotYet();

  Ref<Label> txtIndex;
  Ref<Label> txtFetched;
  Ref<GameButton> btnGetReward;
  Ref<Label> txtGetReward;
  Ref<Node> _tranAwardParent;
  Ref<Node> rewardTemplate;
  msg::DSevenDailyInfo info;
  bool counting_ = false;
  bool shows_count_down_ = false;
};

class Window_SevenDayGift final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void FillContent();
  void OnUpdate();
  Ref<Node> OnGetItemByIndex(int index);
  void OnBtnBuyClick();
  void OnHeroInfoClick();

  Ref<GameButton> btnBuy;
  Ref<Label> txtHeroName;
  Ref<Label> txtPrice;
  Ref<Label> txtTimer;
  Ref<Node> goTimeRoot;
  Ref<HeroDisplayHandle> heroDisplayHandle;
  Ref<VirtualList> listView;
  Ptr<const ConfSell> confSell;
  // The list's bottom as the template sets it, above the buy button.
  float listBottomWithBuy_ = 0;
  // The days' counts are drawn at one scale, measured over them all when the list is filled.
  std::optional<float> count_scale_;
  Scope ticking_;
};
