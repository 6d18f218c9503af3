// Inheritance: a hero takes over the growth of an owned hero of the kind that its row names, and
// that hero starts anew.

#include <algorithm>

#include "config/tables/conf_hero.h"
#include "heroes/model/hero_inheritance_model.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/switches.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

// The switch's name must match what reads it letter for letter, so its spelling stays as it is.
constexpr char kSwitch[] = "hero_inheriatance_open";
constexpr int kRefused = -1;
constexpr int kSourceNotFree = -4;

void OpenInheritance(Player& player) { TurnSwitchOn(player, kSwitch); }

const ConfHero& RowOf(const msg::DHero& hero) {
  const auto row = ConfHero::Get(hero.getConfId());
  Require(row, "the hero has no table row");
  return *row;
}

// The growth that passes from one hero to the other.
void Take(msg::DHero& heir, const msg::DHero& source) {
  // Only growth is copied. The heir keeps its own id and table row, so it stays the same kind of
  // hero.
  heir.setRank(source.getRank());
  heir.setLevel(source.getLevel());
  heir.setExp(source.getExp());
  heir.setBreakCount(source.getBreakCount());
  heir.setBreakHeroLevel(source.getBreakHeroLevel());
  heir.setGrade(source.getGrade());
  heir.setSkillLevel(source.getSkillLevel());
  heir.setPassiveSkillLv(source.getPassiveSkillLv());
  heir.setTalents(source.getTalents());
  heir.setOrbTalents(source.getOrbTalents());
}

// Rank, level and skill level begin at 1, the other counters at 0, and both talent lists are
// emptied. The id and the table row stay, so the hero remains owned.
void StartAnew(msg::DHero& hero) {
  hero.setRank(1);
  hero.setLevel(1);
  hero.setExp(0);
  hero.setBreakCount(0);
  hero.setBreakHeroLevel(0);
  hero.setGrade(0);
  hero.setSkillLevel(1);
  hero.setPassiveSkillLv(0);
  hero.mutableTalents().Clear();
  hero.mutableOrbTalents().Clear();
}

void Inherit(Player& player, const msg::CSHeroInherit& request) {
  msg::SCHeroInherit reply;
  reply.setResult(false);
  reply.setErrorCode(kRefused);
  player.IfRefused(reply);
  // With equal ids both references below would name one hero, and StartAnew would wipe what Take
  // had just written.
  Require(request.getHeroId() != request.getSubHeroId(), "a hero cannot inherit from itself");
  msg::DHero& heir = Heroes::Get(player, request.getHeroId());
  msg::DHero& source = Heroes::Get(player, request.getSubHeroId());
  Require(CanInheritFrom(RowOf(heir), heir, RowOf(source), source),
          "the hero cannot give its growth to this one");
  // A locked or teamed source gets its own error code, so this case answers directly instead of
  // going through Require. Neither hero has been changed by then.
  if (source.getLocked() || IsHeroInAnyTeam(player, source.getId())) {
    reply.setErrorCode(kSourceNotFree);
    return player.Send(reply);
  }
  // The copy must be made before StartAnew. Made after it, the heir would receive rank 1, level 1
  // and no talents.
  const msg::DHero given = source;
  Take(heir, given);
  StartAnew(source);
  msg::SCHeroInherit done;
  done.setResult(true);
  done.setHero(heir);
  // First: the client keeps the heir as it was until the pushes come.
  player.Send(done);
  // Both heroes have changed, so one update carries the two of them.
  msg::SCHeroUpdate update;
  update.addMod(heir);
  update.addMod(source);
  player.Send(update);
}

}  // namespace

void AddHeroInheritanceRules(Rules& rules) {
  rules.OnNewAccount(OpenInheritance, Stage::kSettings);
  rules.On(Inherit);
}

}  // namespace sandbox
