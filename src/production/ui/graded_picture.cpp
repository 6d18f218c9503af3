#include "production/ui/graded_picture.h"

#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_trainning_formula.h"
#include "engine/graphics/image.h"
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
  ShowStarRow(stars, hero ? hero->star : 0);
}
