// Break-through: a hero at the level cap of its last rank raises its cap and its base stats, paid
// with materials. Five-star heroes must first have finished the task of the break-through.

#include <algorithm>

#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_break_through_task.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break.h"
#include "protocol/hero_growth.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr int kTaskStars = 5;

void BreakThrough(Player& player, const msg::CSHeroBreak& request) {
  msg::SCHeroBreak refusal;
  refusal.setResult(false);
  player.IfRefused(refusal);
  msg::DHero& hero = Heroes::Get(player, request.getHeroId());
  const auto kind = ConfHero::Get(hero.getConfId());
  Require(kind, "no such hero");
  Require(hero.getRank() == kind->maxTitle, "the hero has ranks left");
  Require(hero.getLevel() == HeroLevelCap(*kind, hero.getRank()), "the hero is below its cap");
  Require(hero.getBreakCount() < ConfigExtend::GetInteger("HERO_BREK_MAX"),
          "no break-through left");
  Require(kind->star < kTaskStars || !hero.getComBreakTasks().empty(), "the task is not done");
  const auto row = NextHeroBreakRow(*kind, hero.getRank(), hero.getBreakHeroLevel());
  Require(row, "no break-through for this hero");

  player.Charge(Zip(Kind::kItem, row->breakItem, row->breakItemNum));
  hero.setBreakCount(hero.getBreakCount() + 1);
  hero.setPassiveSkillLv(hero.getPassiveSkillLv() + 1);
  hero.setSkillLevel(std::min(hero.getSkillLevel() + 1, kind->skillMaxLv));

  msg::SCHeroBreak reply;
  reply.setResult(true);
  reply.setHero(hero);
  player.Send(reply);  // Before the push: the client takes the old values from its roster.
  Heroes::Push(player, hero);
}

// The sample tasks ask for the level cap of the last rank, so a hero that stands there at a login
// has done the task of its next break-through. It runs before the heroes are sent.
void FinishTasks(Player& player) {
  for (msg::DHero& hero : Heroes::All(player)) {
    const auto kind = ConfHero::Get(hero.getConfId());
    if (!kind || hero.getRank() != kind->maxTitle ||
        hero.getLevel() != HeroLevelCap(*kind, hero.getRank())) {
      continue;
    }
    const auto task = NextBreakThroughTask(*kind, hero.getBreakCount());
    if (!task || std::ranges::count(hero.getComBreakTasks(), task->sn) > 0) continue;
    hero.addComBreakTasks(task->sn);
  }
}

}  // namespace

void AddHeroBreakThroughRules(Rules& rules) {
  rules.On<msg::CSHeroBreak>(BreakThrough);
  rules.OnLogin(FinishTasks, Stage::kSettings);
}

}  // namespace sandbox
