// Growing troops in the barracks.

#include <set>

#include "config/lookups/troop_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_troops.h"
#include "home/model/building_types.h"
#include "protocol/buildings.pb.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/units.h"
#include "troops/model/troop_level_up.h"
#include "troops/model/troop_selection.h"

namespace sandbox {
namespace {

int BarracksLevel(Player& player) {
  int level = 0;
  for (const msg::DCommonBuilding& building : City(player).getBuilding()) {
    if (building.getTypeId() == static_cast<int>(eBuildingType::Magic)) {
      level = std::max(level, RowOf(building).level);
    }
  }
  return level;
}

// The materials must be other troops of the target's element, or trainers, each named once.
TroopList Materials(Player& player, const msg::DTroop& target, const ConfTroops& kind,
                    const auto& ids) {
  Require(!ids.empty(), "no troop to feed");
  Require(std::ssize(ids) <= TroopSelection::LevelUp::CanEatNums, "too many troops at once");
  Require(std::ssize(std::set<int>(ids.begin(), ids.end())) == std::ssize(ids),
          "a troop named twice");
  TroopList materials;
  for (const int id : ids) {
    Require(id != target.getId(), "a troop cannot feed itself");
    const msg::DTroop& material = Troops::Get(player, id);
    Require(!material.getLocked(), "the troop is locked");
    const TroopPtr data = TroopData::From(material);
    Require(data->ConfTroops, "a troop of an unknown kind");
    Require(data->ConfTroops->relation == kind.relation || IsTrainerTroop(*data->ConfTroops),
            "a troop of another element");
    materials.push_back(data);
  }
  return materials;
}

void Upgrade(Player& player, const msg::CSTroopUpgrade& request) {
  msg::SCTroopUpgrade reply;
  reply.setResult(false);
  player.IfRefused(reply);
  msg::DTroop& target = Troops::Get(player, request.getTargetId());
  const TroopPtr troop = TroopData::From(target);
  Require(troop->ConfTroops, "a troop of an unknown kind");
  const ConfTroops& kind = *troop->ConfTroops;
  Require(!IsTrainerTroop(kind), "trainers do not level up");
  const TroopList materials = Materials(player, target, kind, request.getUseIds());

  const int cap = TroopLevelCap(BarracksLevel(player), troop->Star).value_or(troop->Level);
  Require(cap > troop->Level, "the troop is at its level cap");
  const TroopLevelUpPreview gain = PreviewTroopLevelUp(*troop, materials, cap - troop->Level);
  GoodsList price{Goods::Food(gain.food), Goods::Iron(gain.iron)};
  if (gain.item.count > 0) price.push_back(Goods::Item(gain.item.item, gain.item.count));
  player.Charge(price);

  target.setLevel(troop->Level + gain.change);
  // What passes the cap is lost.
  target.setExp(gain.is_max ? 0 : gain.rest);
  target.setIsNew(false);
  reply.setResult(true);
  reply.setUpgradeTroop(target);
  // First: the client takes the troop as it was from its own store.
  player.Reply(reply);
  const msg::DTroop grown = target;
  Troops::Consume(player, request.getUseIds());
  Troops::Push(player, *Troops::Find(player, grown.getId()));
}

}  // namespace

void AddTroopsRules(Rules& rules) { rules.On(Upgrade); }

}  // namespace sandbox
