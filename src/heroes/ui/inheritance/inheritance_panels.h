// The two sides that the inheritance windows compare: the heir as it is, and the heir as it will
// be with the source's growth. A source without break-throughs is shown on one panel, one with
// them on another, which also shows the break marks and the break passive skill.
#pragma once

#include <string>

#include "heroes/model/hero_ascension.h"
#include "heroes/model/hero_data.h"
#include "ui/framework/ui_view.h"

struct InheritancePanelsLook {
  std::string normal;  // The panel for a source without break-throughs.
  std::string broken;  // For one with.
  // The level of the new side against the old: "{0} (+{1})" with a space, or without.
  bool spaced_normal_gain = true;
  float normal_new_skill_tip_x = 200;
  float broken_new_skill_tip_x = 200;
};

class InheritancePanels {
 public:
  InheritancePanels(UIView& view, InheritancePanelsLook look) : view_(view), look_(look) {}

  // The tips of both panels, once.
  void BindTips();
  // The heir as it is, on both panels.
  void ShowOld(const HeroPtr& heir);
  // The heir with the growth of `source`, on the panel that suits it.
  void ShowNew(const HeroPtr& heir, const HeroPtr& source);
  // Shows the panel that suits `source`, or neither without one.
  void ShowLayout(const HeroData* source) const;
  void Clear() const;

 private:
  static bool IsBroken(const HeroData& hero);
  std::string Side(bool broken, bool is_new) const;
  void ShowCommon(const std::string& side, const HeroData& heir, const HeroData& shown) const;
  void ShowSkillTip(bool broken, bool is_new) const;

  UIView& view_;
  InheritancePanelsLook look_;
  HeroPtr heir_;
  HeroPtr source_;
  GrowthSkillTip skill_tip_;
};

class Label;

// Empty for no change; otherwise "(+n)" in green, or "(-n)" in red.
void ShowSignedChange(Label& label, int64_t change);

// Every rank slot of the kind, the ranks reached and, when `breaks`, the break marks, by name.
void ShowInheritanceRanks(Node& row, int slots, int rank, int breaks);
