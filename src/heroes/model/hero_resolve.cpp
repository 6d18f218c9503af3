/*
 * Decides which heroes may be resolved, orders them for the list, prices each one and sends the
 * chosen ids. Eligibility comes from the shared card rules through BreakUpSort, and SortForResolve
 * uses the same answer to put eligible heroes ahead. The price combines the loot row for the
 * hero's stars with the item of its class.
 */
#include "heroes/model/hero_resolve.h"

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_disenchant_loot.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "heroes/model/hero_card_rules.h"
#include "heroes/model/hero_sort.h"
#include "heroes/model/talent_model.h"
#include "net/net.h"
#include "protocol/heroes.pb.h"

namespace {

bool Eligible(const HeroData& hero) { return BreakUpSort(hero) == 1; }

}  // namespace

int BreakUpSort(const HeroData& hero) {
  if (!hero.ConfHero) return 0;
  // Judged as the break-up screen would judge the card; an empty blocked text means that the hero
  // may go.
  const HeroCardUse use{.context = OpenHeroInfoType::FromHeroBreakUp, .show_team = true};
  return JudgeHeroCard(hero, use).blocked.empty() ? 1 : 0;
}

HeroList SortForResolve(const HeroList& heroes, HeroListSortType type) {
  using enum HeroSortKey;
  switch (type) {
    case HeroListSortType::Element:
      // PutFirst is stable, so eligible and blocked heroes each keep the order of the keys.
      return PutFirst(SortHeroesBy(heroes, {kTeam, kElement, kStrongest, kName}), Eligible);
    case HeroListSortType::Name:
      return PutFirst(SortHeroesBy(heroes, {kTeam, kName, kStrongest}), Eligible);
    // The outer pass weighs more than the inner one. The result is eligible heroes with a class,
    // blocked ones with a class, eligible ones without, then blocked ones without.
    case HeroListSortType::Class:
      // Those without a class come last, in an order of their own.
      return PutFirst(
          PutFirst(SortHeroesBy(heroes, {kTeam, kClass, kStrongest}), Eligible),
          [](const HeroData& hero) { return hero.ConfHero && hero.ConfHero->heroClass; });
    default:
      // The weakest first: they are the ones to let go.
      return PutFirst(SortHeroesBy(heroes, {kTeam, kWeakest, kElement, kName}), Eligible);
  }
}

std::optional<ResolveShare> ResolveShareOf(const HeroData& hero) {
  if (!hero.ConfHero) return std::nullopt;
  const auto loot =
      DisenchantRow(TalentModel::Instance().GetCollegeBuildingLevel(), hero.ConfHero->star);
  const auto kind = ConfClass::Get(hero.ConfHero->heroClass);
  // All three rows are needed, so a caller never gets a share that names an item the tables lack.
  if (!loot || !kind || !ConfItem::Get(kind->classItemId)) return std::nullopt;
  return ResolveShare{.item_sn = kind->classItemId,
                      .count = loot->disenchantCount,
                      .food = loot->requireFoodCount,
                      .iron = loot->requireIronCount};
}

void SendResolveHeroes(const std::vector<int>& hero_ids) {
  // The ids go out as given, without asking BreakUpSort, so the caller has to choose them with it.
  msg::CSResolveHero request;
  request.setHeroId(hero_ids);
  Net::Send(request, true);
}
