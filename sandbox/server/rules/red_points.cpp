// The marks on what is new end when the player has looked at its list.

#include "protocol/player.pb.h"
#include "sandbox/server/rules/guide.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr int kHeroList = 2;

void ClearRedPoint(Player& player, const msg::CSClearRedPoint& request) {
  if (request.getType() != kHeroList) return;
  for (msg::DHero& hero : Heroes::All(player)) hero.setIsNew(false);
  NoteTutorialHeroesSeen(player);
}

}  // namespace

void AddRedPointsRules(Rules& rules) { rules.On(ClearRedPoint); }

}  // namespace sandbox
