// Levelling heroes up with other heroes. The experience and the levels follow the client's own
// preview, so that what the window promised is what the player gets.

#include "sandbox/server/rules/hero_growth.h"

#include <set>

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_up_level.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/level_up_preview.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

const ConfHero& RowOf(const msg::DHero& hero) {
  const auto row = ConfHero::Get(hero.getConfId());
  Require(row, "the hero has no table row");
  return *row;
}

bool IsInTeam(Player& player, int hero) {
  for (const msg::DTeam& team : player.State<msg::SCTeamUpdate>().getTeams()) {
    for (const msg::DTeamItem& item : team.getItems()) {
      if (item.getHeroId() == hero) return true;
    }
  }
  return false;
}

// The sandbox rolls no dice: a full chance raises the skill, and nothing less does.
void RaiseSkill(msg::DHero& hero, const ConfHero& row, int chance) {
  if (chance >= LevelUpPreview::kFullChance && hero.getSkillLevel() < row.skillMaxLv) {
    hero.setSkillLevel(hero.getSkillLevel() + 1);
  }
}

void Upgrade(Player& player, const msg::CSHeroUpgrade& request) {
  msg::SCHeroUpgrade refused;
  refused.setResult(false);
  player.IfRefused(refused);
  Require(!request.typeSpecified(), "levelling up with items is not offered");
  const std::vector<int> materials(request.getUseIds().begin(), request.getUseIds().end());
  FeedHeroes(player, request.getTargetId(), materials, Shortfall::kRefuse);
}

}  // namespace

void FeedHeroes(Player& player, int target_id, const std::vector<int>& materials,
                Shortfall shortfall) {
  Require(!materials.empty(), "nothing to feed");
  Require(std::ssize(materials) <= HeroSelection::Materials::kLimit, "too many heroes at once");
  Require(std::set(materials.begin(), materials.end()).size() == materials.size(),
          "a hero is named twice");
  msg::DHero target = Heroes::Get(player, target_id);
  const ConfHero& row = RowOf(target);
  Require(CanStillGrow(row, target), "the hero cannot grow further");

  int64_t exp = 0;
  int points = 0;
  for (const int id : materials) {
    Require(id != target_id, "a hero cannot eat itself");
    const msg::DHero& material = Heroes::Get(player, id);
    Require(!material.getLocked(), "the hero is locked");
    Require(!IsInTeam(player, id), "the hero is in a team");
    const ConfHero& card = RowOf(material);
    exp += MaterialExp(row, card, material);
    points += SkillPoints(row, card);
  }
  const auto level_row = HeroLevelRow(row.star, target.getRank(), target.getLevel());
  Pay(player, kFood, int64_t{level_row ? level_row->cardFood : 0} * std::ssize(materials),
      shortfall);

  const FedLevels fed = FeedLevels(row, target, exp);
  RaiseSkill(target, row, SkillChance(row, target, points));
  target.setLevel(target.getLevel() + fed.levels_gained);
  target.setExp(fed.is_max ? 0 : fed.exp_left);

  // The client takes the old values from its roster, so the reply goes before the pushes.
  msg::SCHeroUpgrade reply;
  reply.setResult(true);
  reply.setUpgradeHero(target);
  player.Send(reply);
  Heroes::Consume(player, materials);
  Heroes::Get(player, target_id) = target;
  Heroes::Push(player, target);
}

void AddHeroGrowthRules(Rules& rules) { rules.On(Upgrade); }

}  // namespace sandbox
