// Levelling heroes up with other heroes, within their ranks and past the cap of the last. The
// experience and the levels follow the client's own preview, so that what the window promised is
// what the player gets.

#include "sandbox/server/rules/hero_growth.h"

#include <algorithm>
#include <set>

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_level.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_hero_up_level.h"
#include "config/tables/conf_item.h"
#include "engine/base/numeric.h"
#include "heroes/model/evolution_choice.h"
#include "heroes/model/hero_data.h"
#include "heroes/model/hero_growth_requests.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/level_up_preview.h"
#include "items/model/item_data.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

// Relations from this number up count as having no element in the test for trainer cards.
constexpr int kNoElement = 6;
constexpr int kLevelUpItemType = 5;

const ConfHero& RowOf(const msg::DHero& hero) {
  const auto row = ConfHero::Get(hero.getConfId());
  Require(row, "the hero has no table row");
  return *row;
}

// The sandbox rolls no dice: a full chance raises the skill, and nothing less does.
void RaiseSkill(msg::DHero& hero, const ConfHero& row, int chance) {
  if (chance >= LevelUpPreview::kFullChance && hero.getSkillLevel() < row.skillMaxLv) {
    hero.setSkillLevel(hero.getSkillLevel() + 1);
  }
}

// What the hero keeps at her new level of the experience she had earned toward the next: all of
// it, short of a full level, and none at a level that cannot be left.
int ExpKeptAt(const ConfHero& row, const msg::DHero& hero, int level) {
  // With a requirement of 100, 40 earned stay 40 and 130 become 99, so the hero never stands at a
  // full level that she has not been given. A level without a row, or one that needs 0, keeps
  // nothing.
  const auto level_row = HeroLevelRow(row.star, hero.getRank(), level);
  const int requirement = level_row ? level_row->upgradeExp : 0;
  return requirement > 0 ? std::clamp(hero.getExp(), 0, requirement - 1) : 0;
}

// One level-up item: its levels, up to the cap of the hero's rank, as the window promised, on top
// of the experience already earned.
void LevelUpWithItem(Player& player, const msg::CSHeroUpgrade& request) {
  Require(request.getType() == kLevelUpPaidWithItem, "an unknown way to pay");
  Require(request.getUseIds().empty(), "heroes and an item at once");
  const auto item = ConfItem::Get(request.getItemSn());
  Require(item && item->type == kLevelUpItemType && item->useType == ItemUseType::kHeroLevelUp,
          "not a level-up item");
  // A copy, so that the roster keeps the old values until the reply has gone out.
  msg::DHero target = Heroes::Get(player, request.getTargetId());
  const ConfHero& row = RowOf(target);
  const LevelUpByItem preview = PreviewLevelUpByItem(*HeroData::From(target), item->addNum);
  // Tested before the charge, so that no item is spent on a hero that would gain no level.
  Require(preview.gain > 0, "the hero is at the level cap of its rank");
  player.Charge({Goods::Item(item->sn)});
  // The kept experience is measured against the new level's requirement, not that of the level she
  // leaves.
  target.setExp(ExpKeptAt(row, target, preview.targetLevel));
  target.setLevel(preview.targetLevel);
  msg::SCHeroUpgrade reply;
  reply.setResult(true);
  reply.setUpgradeHero(target);
  player.Send(reply);
  Heroes::Get(player, target.getId()) = target;
  Heroes::Push(player, target);
  player.Raise("hero levelled", target.getLevel());
}

// One message carries two requests. If the type is present at all, an item pays, and a type other
// than the expected one is refused; without it the listed heroes are fed.
void Upgrade(Player& player, const msg::CSHeroUpgrade& request) {
  msg::SCHeroUpgrade refused;
  refused.setResult(false);
  player.IfRefused(refused);
  if (request.typeSpecified()) return LevelUpWithItem(player, request);
  const std::vector<int> materials(request.getUseIds().begin(), request.getUseIds().end());
  FeedHeroes(player, request.getTargetId(), materials, Shortfall::kRefuse);
}

void BreakUpgrade(Player& player, const msg::CSHeroBreakUpgrade& request) {
  msg::SCHeroBreakUpgrade refused;
  refused.setResult(false);
  player.IfRefused(refused);
  const std::vector<int> materials(request.getUseIds().begin(), request.getUseIds().end());
  FeedHeroesPastTheCap(player, request.getTargetId(), materials, Shortfall::kRefuse);
}

// What is common to both: the materials are checked and their experience summed.
struct Feeding {
  // A 64-bit sum, as it runs over many materials.
  int64_t exp = 0;
  int points = 0;
};

// Only checks and adds up; no hero is consumed here, so the callers can still refuse over the
// price. `exp_of` is what sets the two ways of feeding apart: MaterialExp within the ranks,
// BreakMaterialExp past the cap.
Feeding CheckMaterials(Player& player, int target_id, const ConfHero& row,
                       const std::vector<int>& materials,
                       int (*exp_of)(const ConfHero&, const ConfHero&, const msg::DHero&)) {
  Require(!materials.empty(), "nothing to feed");
  Require(std::ssize(materials) <= HeroSelection::Materials::kLimit, "too many heroes at once");
  // A hero named twice would give its experience twice and be consumed once.
  Require(std::set(materials.begin(), materials.end()).size() == materials.size(),
          "a hero is named twice");
  Feeding feeding;
  for (const int id : materials) {
    // The target must outlast the feeding: Finish consumes the materials and then looks the target
    // up again.
    Require(id != target_id, "a hero cannot eat itself");
    const msg::DHero& material = Heroes::Get(player, id);
    Require(!material.getLocked(), "the hero is locked");
    Require(!IsHeroInAnyTeam(player, id), "the hero is in a team");
    const ConfHero& card = RowOf(material);
    feeding.exp += exp_of(row, card, material);
    feeding.points += SkillPoints(row, card);
  }
  return feeding;
}

// The client takes the old values from its roster, so the reply goes before the pushes.
template <class Reply>
void Finish(Player& player, Reply reply, const msg::DHero& target,
            const std::vector<int>& materials) {
  reply.setResult(true);
  reply.setUpgradeHero(target);
  // The hero is looked up afresh after the consumption, not through a reference taken before it,
  // and only then receives the new values.
  player.Send(reply);
  Heroes::Consume(player, materials);
  Heroes::Get(player, target.getId()) = target;
  Heroes::Push(player, target);
}

}  // namespace

// Works on a copy of the hero, and makes every check of the chosen heroes before anything is
// charged or consumed.
void Evolve(Player& player, int target_id, const std::vector<msg::DHeroGrowUpItem>& main,
            const std::vector<msg::DHeroGrowUpItem>& sub, Shortfall shortfall) {
  msg::DHero target = Heroes::Get(player, target_id);
  const ConfHero& row = RowOf(target);
  // The row of the grade above the present one sets the price and the numbers of heroes; without
  // such a row the hero has its last grade.
  const auto next = FindHeroEvolveRow(row.star, row.relation, target.getGrade() + 1);
  Require(next, "the hero cannot evolve further");
  // Shared by both lists, so that a hero given as a copy cannot serve as an assistant too.
  std::vector<int> spent;
  const auto take = [&](const msg::DHeroGrowUpItem& entry, bool same_name) {
    Require(entry.getType() == EvolutionChoice::kHeroEntry, "a hero was expected");
    const int id = entry.getItemId();
    Require(id != target_id && std::ranges::count(spent, id) == 0, "a hero is named twice");
    const msg::DHero& hero = Heroes::Get(player, id);
    Require(!hero.getLocked() && !IsHeroInAnyTeam(player, id), "the hero is not free");
    const ConfHero& card = RowOf(hero);
    // A main entry must be the same hero as the target; an assistant needs only the same element
    // and stars, so a further copy fits there as well. Cards with an `exp` of 1 fit neither.
    Require(card.exp != 1 && (same_name ? card.sn == row.sn
                                        : card.relation == row.relation && card.star == row.star),
            "the hero does not fit");
    spent.push_back(id);
  };
  GoodsList items{Goods::Item(next->costItem, next->costItemNum)};
  // A single item entry stands in for all the copies. The amount comes from the row, not from the
  // request: one entry pays for `specialItemNum` items.
  if (main.size() == 1 && main[0].getType() == EvolutionChoice::kItemEntry) {
    Require(main[0].getItemId() == next->specialItem, "not the special item");
    items.push_back(Goods::Item(next->specialItem, next->specialItemNum));
  } else {
    Require(std::ssize(main) == next->mainHeroNum, "the wrong number of copies");
    for (const auto& entry : main) take(entry, true);
  }
  Require(std::ssize(sub) == next->otherHeroNum, "the wrong number of assistants");
  for (const auto& entry : sub) take(entry, false);
  // `shortfall` applies to the resource only; the items are charged without it.
  player.Charge(items);
  Pay(player, next->resourceType, next->resourceCost, shortfall);

  target.setGrade(target.getGrade() + 1);
  msg::SCHeroGrowUp reply;
  reply.setResult(true);
  reply.setHero(target);
  player.Send(reply);
  // `spent` holds the heroes of both lists; when the special item was used, just the assistants.
  Heroes::Consume(player, spent);
  Heroes::Get(player, target_id) = target;
  Heroes::Push(player, target);
}

void EvolveByExchange(Player& player, const std::vector<int64_t>& params, Shortfall shortfall) {
  // The list is the target's id followed by pairs of type and id, so its length is odd: five
  // numbers make two entries. An empty list is refused here too, before params[0] is read.
  Require(params.size() % 2 == 1, "the entries do not pair up");
  const int target_id = SaturateCast<int>(params[0]);
  const msg::DHero& target = Heroes::Get(player, target_id);
  const ConfHero& row = RowOf(target);
  const auto next = FindHeroEvolveRow(row.star, row.relation, target.getGrade() + 1);
  Require(next, "the hero cannot evolve further");
  std::vector<msg::DHeroGrowUpItem> entries;
  for (size_t i = 1; i + 1 < params.size(); i += 2) {
    msg::DHeroGrowUpItem entry;
    entry.setType(SaturateCast<int>(params[i]));
    entry.setItemId(SaturateCast<int>(params[i + 1]));
    entries.push_back(entry);
  }
  // The flat list does not mark where the main entries end, so they must come first. If the row
  // asks for 2 copies, five entries split into 2 and 3; if the first is an item, into 1 and 4. The
  // minimum keeps the split within a short list, which Evolve then refuses by its count.
  const bool by_item = !entries.empty() && entries[0].getType() == EvolutionChoice::kItemEntry;
  const size_t mains = by_item ? 1 : std::min<size_t>(next->mainHeroNum, entries.size());
  Evolve(player, target_id, {entries.begin(), entries.begin() + mains},
         {entries.begin() + mains, entries.end()}, shortfall);
}

void FeedHeroesPastTheCap(Player& player, int target_id, const std::vector<int>& materials,
                          Shortfall shortfall) {
  msg::DHero target = Heroes::Get(player, target_id);
  const ConfHero& row = RowOf(target);
  Require(target.getBreakCount() >= 1, "the hero has not broken through");
  Require(CanStillBreakGrow(row, target), "the hero cannot grow further");
  // Both parts must hold for a refusal: an `exp` of 1 and no element. A card with an `exp` of 1
  // that has an element may be fed.
  for (const int id : materials) {
    const ConfHero& card = RowOf(Heroes::Get(player, id));
    Require(card.exp != 1 || card.relation < kNoElement, "a trainer card gives nothing here");
  }
  const Feeding feeding = CheckMaterials(player, target_id, row, materials, &BreakMaterialExp);
  // The price comes from the next break level alone, even if the feeding gains several, and grows
  // with the number of heroes fed: 3 of a material for each of 4 heroes makes 12.
  const auto next = NextBreakRow(row, target, target.getBreakHeroLevel());
  Require(next, "no row for the next break level");
  const int64_t count = std::ssize(materials);
  GoodsList items;
  // Stops at the shorter of the two lists, so a material without a number is left out.
  for (size_t i = 0; i < next->upMaterial.size() && i < next->upMaterialNum.size(); ++i) {
    items.push_back(Goods::Item(next->upMaterial[i], next->upMaterialNum[i] * count));
  }
  player.Charge(items);
  Pay(player, kFood, int64_t{next->breakcardFood} * count, shortfall);

  const FedLevels fed = FeedBreakLevels(row, target, feeding.exp);
  // The chance is worked out before the break level is raised, from the hero as she was when the
  // feeding began.
  RaiseSkill(target, row, SkillChance(row, target, feeding.points));
  target.setBreakHeroLevel(target.getBreakHeroLevel() + fed.levels_gained);
  // The passive skill rises with each break level up to its maximum, but a hero already above it
  // keeps what she has. With a maximum of 10, 9 plus 3 levels becomes 10, and 12 stays 12.
  target.setPassiveSkillLv(std::min(target.getPassiveSkillLv() + fed.levels_gained,
                                    std::max(row.passiveSkillMaxLv, target.getPassiveSkillLv())));
  // At the last level the surplus experience is dropped.
  target.setExp(fed.is_max ? 0 : fed.exp_left);
  Finish(player, msg::SCHeroBreakUpgrade(), target, materials);
}

void FeedHeroes(Player& player, int target_id, const std::vector<int>& materials,
                Shortfall shortfall) {
  msg::DHero target = Heroes::Get(player, target_id);
  const ConfHero& row = RowOf(target);
  Require(CanStillGrow(row, target), "the hero cannot grow further");
  const Feeding feeding = CheckMaterials(player, target_id, row, materials, &MaterialExp);
  // The food is priced by the level before the feeding, whatever level it leads to: at 200 a card,
  // 3 heroes cost 600. A level without a row costs nothing.
  const auto level_row = HeroLevelRow(row.star, target.getRank(), target.getLevel());
  Pay(player, kFood, int64_t{level_row ? level_row->cardFood : 0} * std::ssize(materials),
      shortfall);

  // Everything from here on changes only the copy; the roster gets it in Finish, after the reply.
  const FedLevels fed = FeedLevels(row, target, feeding.exp);
  RaiseSkill(target, row, SkillChance(row, target, feeding.points));
  target.setLevel(target.getLevel() + fed.levels_gained);
  target.setExp(fed.is_max ? 0 : fed.exp_left);
  Finish(player, msg::SCHeroUpgrade(), target, materials);
  // Raised after Finish, when the roster already holds the new level, and not for a feeding that
  // adds experience without a level.
  if (fed.levels_gained > 0) player.Raise("hero levelled", target.getLevel());
}

void AddHeroGrowthRules(Rules& rules) {
  rules.On<msg::CSHeroGrowUp>([](Player& player, const msg::CSHeroGrowUp& request) {
    msg::SCHeroGrowUp refused;
    refused.setResult(false);
    player.IfRefused(refused);
    const std::vector<msg::DHeroGrowUpItem> main(request.getMainItem().begin(),
                                                 request.getMainItem().end());
    const std::vector<msg::DHeroGrowUpItem> sub(request.getSubItem().begin(),
                                                request.getSubItem().end());
    // A direct request refuses when the resource falls short; EvolveByExchange is the way in for
    // callers that choose otherwise.
    Evolve(player, request.getHeroId(), main, sub, Shortfall::kRefuse);
  });
  rules.On(Upgrade);
  rules.On(BreakUpgrade);
}

}  // namespace sandbox
