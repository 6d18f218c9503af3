// Levels a hero up by feeding it other heroes: the player picks up to ten, sees at once what they
// would give, pays food for each and confirms. Short of food, the player may pay the rest in gems.
#pragma once

#include "heroes/ui/growth/hero_feed_window.h"

class Window_HeroLevelUpScript final : public HeroFeedWindow {
 public:
  Window_HeroLevelUpScript();

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  LevelUpPreview Preview() const override;
  int LevelsLeft() const override;
  bool CanGrow() const override;
  int ShownLevel() const override { return hero_->HeroLevel; }
  int Requirement() const override;
  bool IsCandidate(const HeroPtr&) const override { return true; }
  int ExchangeFunc() const override;
  void heroUpgrade() override;
  void MarkRequest() override;
  void ClickHeroItem(const HeroPtr& hero) override;
  // The use-item button is grey at the cap of the rank; a tap on it still says so.
  void ShowMore(const LevelUpPreview& preview) override;

  void onHandleUseItem();
};
