/*
 * Draws the slot and the star row that picture an item or what a formula makes. The star grade
 * comes from the item directly, or from the hero or artifact row that the formula points to.
 */
#include "production/ui/graded_picture.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_artifact_formula.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_trainning_formula.h"
#include "engine/graphics/image.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"

void ShowItemGrade(const Ref<Image>& slot, const Ref<Node>& stars, const ConfItem& item) {
  HOTFIX(nullptr, slot, stars, item);
  ShowSlot(slot, RewardKind::kItem, item.sn);
  ShowStarRow(stars, item.star);
}

void ShowFormulaGrade(const Ref<Image>& slot, const Ref<Node>& stars,
                      const ConfTrainningFormula& formula) {
  HOTFIX(nullptr, slot, stars, formula);
  ShowHeroSlot(slot, formula.getHero);
  const auto hero = ConfHero::Get(formula.getHero);
  // A hero without a table row counts as 0 stars; the star row is still called, so an earlier
  // formula's grade is not simply kept.
  ShowStarRow(stars, hero ? hero->star : 0);
}

void ShowFormulaGrade(const Ref<Image>& slot, const Ref<Node>& stars,
                      const ConfArtifactFormula& formula) {
  HOTFIX(nullptr, slot, stars, formula);
  const auto artifact = ConfArtifacts::Get(formula.getArtifact);
  // Slot and stars both use this one value, so they cannot disagree. A missing artifact gives 0
  // for both.
  const int star = artifact ? artifact->star : 0;
  const RewardLook::Layer grade = SlotOfGrade(star);
  SetIcon(slot, grade.type, grade.name);
  ShowStarRow(stars, star);
}
