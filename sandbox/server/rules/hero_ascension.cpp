// Ascension: a hero at the level cap of its rank goes one rank up, and back to level 1.

#include "sandbox/server/rules/hero_ascension.h"

#include <algorithm>

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_item.h"
#include "heroes/model/hero_ascension.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/guide.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

// `hero` refers to the roster's own entry, so Apply changes the saved hero and not a copy.
struct Ascension {
  msg::DHero& hero;
  const ConfHero& kind;
  const ConfHeroUpgrade& row;
};

// The tutorial's ascension comes before the level.
Ascension Check(Player& player, int hero_id, bool before_the_level = false) {
  // Nothing is changed or charged here, so a refusal leaves the hero as it was.
  msg::DHero& hero = Heroes::Get(player, hero_id);
  const auto kind = ConfHero::Get(hero.getConfId());
  Require(kind, "no such hero");
  Require(hero.getRank() < kind->maxTitle, "the hero has its last rank");
  const auto row = HeroUpgradeRow(*kind, hero.getRank());
  Require(row, "no ascension for this rank");
  Require(before_the_level || hero.getLevel() >= row->upgradeLevel,
          "the hero has not reached the level");
  return {hero, *kind, *row};
}

// Relies on Check having passed and the price having been paid; it tests neither.
void Apply(Player& player, const Ascension& ascension) {
  msg::DHero& hero = ascension.hero;
  hero.setRank(hero.getRank() + 1);
  hero.setLevel(1);
  hero.setExp(0);
  // The skill rises with the rank until its maximum: with a maximum of 5, a skill at 4 goes to 5
  // and one at 5 stays.
  hero.setSkillLevel(std::min(hero.getSkillLevel() + 1, ascension.kind.skillMaxLv));
  msg::SCHeroUpgradeRank reply;
  reply.setResult(true);
  reply.setUpgradeHero(hero);
  player.Send(reply);
  Heroes::Push(player, hero);
}

// The food and the materials that the ascension's sheet names.
void PayFor(Player& player, const Ascension& ascension, Shortfall shortfall) {
  // `shortfall` governs the food alone; the materials are charged without it.
  const ConfHeroUpgrade& row = ascension.row;
  Pay(player, kFood, row.upgradeFood, shortfall);
  player.Charge(Zip(Kind::kItem, row.material, row.costNum));
}

// The refusal is set before the first check that can fail. In the condition below, the way of
// paying is tested before TakeTutorialAscension, so that an ascension paid with an item does not
// use up the tutorial's one.
void UpgradeRank(Player& player, const msg::CSHeroUpgradeRank& request) {
  msg::SCHeroUpgradeRank refusal;
  refusal.setResult(false);
  player.IfRefused(refusal);
  // The tutorial's comes before the level, and is paid for as any other.
  if (request.getType() != kAscensionPaidWithItem && TakeTutorialAscension(player)) {
    const Ascension ascension = Check(player, request.getTargetId(), true);
    PayFor(player, ascension, Shortfall::kRefuse);
    return Apply(player, ascension);
  }
  if (request.getType() != kAscensionPaidWithItem) {
    return AscendHero(player, request.getTargetId(), Shortfall::kRefuse);
  }
  // The item replaces the food and the materials, not the conditions: rank and level are checked
  // as for any other.
  const Ascension ascension = Check(player, request.getTargetId());
  const auto item = ConfItem::Get(request.getItemSn());
  Require(item && item->type == AscensionItem::kType && item->useType == AscensionItem::kUseType,
          "not an ascension item");
  player.Charge({Goods::Item(item->sn)});
  Apply(player, ascension);
}

}  // namespace

// The checks come before the payment, so a hero that cannot ascend costs nothing.
void AscendHero(Player& player, int hero_id, Shortfall shortfall) {
  const Ascension ascension = Check(player, hero_id);
  PayFor(player, ascension, shortfall);
  Apply(player, ascension);
}

void AddHeroAscensionRules(Rules& rules) { rules.On<msg::CSHeroUpgradeRank>(UpgradeRank); }

}  // namespace sandbox
