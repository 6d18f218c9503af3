// The marks on what is new end when the player has looked at its list.

#include "protocol/items.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules/guide.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr int kHeroList = 2;
constexpr int kBag = 201;  // What the bag's badge counts: items, troops and artifacts

void ClearRedPoint(Player& player, const msg::CSClearRedPoint& request) {
  if (request.getType() == kBag) {
    for (msg::DItemInfo& item : player.State<msg::SCItemInit>().mutableItems()) {
      item.setIsNew(false);
      item.setNewAmount(0);
    }
    for (msg::DTroop& troop : Troops::All(player)) troop.setIsNew(false);
    for (msg::DEquipment& artifact : Artifacts::All(player)) artifact.setIsNew(false);
    return;
  }
  if (request.getType() != kHeroList) return;
  for (msg::DHero& hero : Heroes::All(player)) hero.setIsNew(false);
  NoteTutorialHeroesSeen(player);
}

}  // namespace

void AddRedPointsRules(Rules& rules) { rules.On(ClearRedPoint); }

}  // namespace sandbox
