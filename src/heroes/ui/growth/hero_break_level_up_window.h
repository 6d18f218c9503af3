// Raises the break level of a hero that has broken through, by feeding it other heroes. Each one
// fed costs food and a few break materials besides.
#pragma once

#include "heroes/ui/growth/hero_feed_window.h"

class ItemBoxScript;

class Window_HeroBreakLevelUp final : public HeroFeedWindow {
 public:
  Window_HeroBreakLevelUp();

 private:
  void OnData() override;
  void OnOpen() override;

  LevelUpPreview Preview() const override;
  int LevelsLeft() const override;
  bool CanGrow() const override;
  int ShownLevel() const override;
  int Requirement() const override;
  bool IsCandidate(const HeroPtr& hero) const override;
  int ExchangeFunc() const override;
  void heroUpgrade() override;
  void ShowMore(const LevelUpPreview& preview) override;
  bool CanPay() const override { return isItemEnough; }
  std::string CostText(int64_t food) const override;

  void initItemBox();
  void refreshItemBox(int useHeroCount);

  int heroMaxBreakLevel = 0;
  Ptr<const ConfHeroBreakLevel> confHeroBreakLevel;
  bool isItemEnough = true;
  std::vector<Ref<ItemBoxScript>> ItemBoxs;
};
