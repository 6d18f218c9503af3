// What the windows that set a hero as it is beside the hero as it will be have in common: the food
// bar, the two panels, their tips and the light behind the grown hero.
#pragma once

#include <string_view>

#include "heroes/model/hero_ascension.h"
#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class HeroComparisonWindow : public UIWindow {
 public:
  using Param = HeroParam;

  bool IsFullScreen() const override { return true; }

 protected:
  static constexpr char kOld[] = "Rect_OldHeroInfo/";
  static constexpr char kNew[] = "Rect_NewHeroInfo/";
  static std::string In(std::string_view panel, std::string_view path);

  // Binds the tips of the food bar and of both panels. `next_skill_level` is read at each tap.
  void BindComparisonTips(const int& next_skill_level);
  // Takes the hero of the window's data, and forgets the skill tip of the last one.
  const HeroData& TakeHero();
  // `haveTok` is the food at this moment.
  void ShowFood();
  // Figure, name, skill, element colour and stars of one panel.
  void ShowPanel(std::string_view panel);
  // The figures of the new panel, and what each gains over the present ones.
  void ShowNewStats(const HeroStats& stats);
  // The skill's level on the new panel, with its light when it rises, and the element's light
  // behind the new figure.
  void ShowNewSkill(int next_skill_level);
  // The ascension from the hero's rank, with the food and the level that it waits for shown.
  // A hero whose rank has no ascension row is a fault of the caller.
  AscensionPreview ShowAscensionNeeds();
  // Both panels of an ascension: the new one a rank up and back at level 1.
  void ShowAscension(const AscensionPreview& preview);
  // Every rank slot, with the first `lit` of the lit marks that follow the slots.
  void ShowRankMarks(std::string_view panel, int lit);
  void ClearPanels();

  HeroPtr hero_;
  int haveTok = 0;
  GrowthSkillTip skill_tip_;

 private:
  void ShowSkillTip(int level, Vec2 position);
};
