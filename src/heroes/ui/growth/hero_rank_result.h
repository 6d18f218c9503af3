// What an ascension and a break-through have given: the hero's new values and ranks beside what
// they were one rank, or one break-through, before.
#pragma once

#include "heroes/model/hero_data.h"
#include "heroes/ui/growth/hero_growth_result.h"

class HeroRankResultWindow : public HeroGrowthResultWindow {
 public:
  using Param = HeroRankResultParam;

 protected:
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  virtual void initUI() = 0;
  // The values, the special skill and the team cost of the grown hero.
  void ShowValues();
  // What the hero gained over `before`, with its talents and evolution applied to both.
  void setChangeNum(HeroStats before);
  void closeUI() override;

  Param param;
};

class Window_HeroAscendResultScript final : public HeroRankResultWindow {
 private:
  void initUI() override;
};

class Window_HeroBreakThroughResult final : public HeroRankResultWindow {
 public:
  // How far each break mark stands above the last lit rank mark.
  static constexpr float RECT_IMAGE_BREAK_BG_POS_INTERSPACE = 23;

 private:
  void initUI() override;
  void ShowMarks();
};
