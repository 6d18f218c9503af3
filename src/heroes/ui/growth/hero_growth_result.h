// What the result windows of hero growth have in common: the hero's card over the light of its
// element, its special skill, and the way back to where the player goes on.
#pragma once

#include "engine/base/color.h"
#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class HeroDisplayHandle;
class Label;

class HeroGrowthResultWindow : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

 protected:
  void OnInit() override;
  void OnBack() override;
  void OnClose() override;

  // Fills the skill panel; the colour of its background is that of `element_of`.
  void ShowSpecialSkill(const HeroData& hero, int old_skill_level, const HeroData& element_of,
                        Color risen, bool tint_info);
  // Places the card and the lights of `hero`.
  void closeFinish(const HeroData& hero);
  void ClearHolders();
  // Sets a gain as "(+n)".
  void SetGain(std::string_view label, int64_t gain);

  virtual void closeUI() = 0;

  Ref<HeroDisplayHandle> card_;
};
