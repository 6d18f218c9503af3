// Growing troops in the barracks.

#include "sandbox/server/rules/troops.h"

#include <set>

#include "config/config_extend.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_evolve.h"
#include "config/tables/conf_troops_transform.h"
#include "home/model/building_types.h"
#include "protocol/buildings.pb.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/units.h"
#include "troops/model/troop_growth.h"
#include "troops/model/troop_level_up.h"
#include "troops/model/troop_selection.h"

namespace sandbox {
namespace {

// The highest level counts when there are several such buildings, and 0 is returned when there is
// none. The level comes from the building's table row.
int BarracksLevel(Player& player) {
  int level = 0;
  for (const msg::DCommonBuilding& building : City(player).getBuilding()) {
    if (building.getTypeId() == static_cast<int>(eBuildingType::Magic)) {
      level = std::max(level, RowOf(building).level);
    }
  }
  return level;
}

// The materials must be other free troops of the target's element, or trainers, each named once.
TroopList Materials(Player& player, const msg::DTroop& target, const ConfTroops& kind,
                    const auto& ids) {
  // Nothing is changed while the materials are checked, so one bad id refuses the request with
  // every troop still in place.
  Require(!ids.empty(), "no troop to feed");
  Require(std::ssize(ids) <= TroopSelection::LevelUp::CanEatNums, "too many troops at once");
  // A set drops repeats: the ids 7, 7, 9 leave 2 of 3 and are refused. Otherwise one troop would
  // be counted as food twice.
  Require(std::ssize(std::set<int>(ids.begin(), ids.end())) == std::ssize(ids),
          "a troop named twice");
  TroopList materials;
  for (const int id : ids) {
    Require(id != target.getId(), "a troop cannot feed itself");
    const msg::DTroop& material = Troops::Get(player, id);
    Require(!material.getLocked(), "the troop is locked");
    // A team would go on naming a troop that is gone.
    Require(!IsTroopInAnyTeam(player, id), "the troop stands in a team");
    const TroopPtr data = TroopData::From(material);
    Require(data->ConfTroops, "a troop of an unknown kind");
    // Trainers feed a troop of any element; the others must share the target's.
    Require(data->ConfTroops->relation == kind.relation || IsTrainerTroop(*data->ConfTroops),
            "a troop of another element");
    materials.push_back(data);
  }
  return materials;
}

// Callers dereference the table row right away, so a troop whose kind has no row is refused here.
TroopPtr Known(const msg::DTroop& troop) {
  TroopPtr data = TroopData::From(troop);
  Require(data->ConfTroops, "a troop of an unknown kind");
  return data;
}

// Prepares only the refusal. LevelUpTroop sends the successful answer itself, because its place
// among the other messages matters, so nothing is returned here. GradeUp and Transform work the
// same way.
void Upgrade(Player& player, const msg::CSTroopUpgrade& request) {
  msg::SCTroopUpgrade reply;
  reply.setResult(false);
  player.IfRefused(reply);
  LevelUpTroop(player, request.getTargetId(),
               {request.getUseIds().begin(), request.getUseIds().end()}, Shortfall::kRefuse);
}

void GradeUp(Player& player, const msg::CSTroopGradeUp& request) {
  msg::SCTroopGradeUp reply;
  reply.setResult(false);
  player.IfRefused(reply);
  EvolveTroop(player, request.getTroopId(),
              {request.getCostTroops().begin(), request.getCostTroops().end()}, Shortfall::kRefuse);
}

void Transform(Player& player, const msg::CSTroopTransform& request) {
  msg::SCTroopTransform reply;
  reply.setResult(false);
  player.IfRefused(reply);
  ConvertTroop(player, request.getTroopId(), request.getTargetTroopSn(), Shortfall::kRefuse);
}

}  // namespace

// Runs in a fixed order: check the target and the materials, charge, change the stored troop,
// reply, and only then remove the materials and push the troop.
void LevelUpTroop(Player& player, int target_id, const std::vector<int>& ids, Shortfall shortfall) {
  msg::DTroop& target = Troops::Get(player, target_id);
  const TroopPtr troop = Known(target);
  const ConfTroops& kind = *troop->ConfTroops;
  Require(!IsTrainerTroop(kind), "trainers do not level up");
  const TroopList materials = Materials(player, target, kind, ids);

  // Without a cap for this barracks level and star, the troop's own level stands in, and the next
  // check then refuses the request.
  const int cap = TroopLevelCap(BarracksLevel(player), troop->Star).value_or(troop->Level);
  Require(cap > troop->Level, "the troop is at its level cap");
  // The last argument is the room that is left: a troop at level 10 with a cap of 15 passes 5. The
  // preview also yields the price, so cost and gain come from the same calculation.
  const TroopLevelUpPreview gain = PreviewTroopLevelUp(*troop, materials, cap - troop->Level);
  if (gain.item.count > 0) player.Charge({Goods::Item(gain.item.item, gain.item.count)});
  Pay(player, kFood, gain.food, shortfall);
  Pay(player, kIron, gain.iron, shortfall);

  target.setLevel(troop->Level + gain.change);
  // What passes the cap is lost.
  target.setExp(gain.is_max ? 0 : gain.rest);
  target.setIsNew(false);
  msg::SCTroopUpgrade reply;
  reply.setResult(true);
  reply.setUpgradeTroop(target);
  // First: the client takes the troop as it was from its own store.
  player.Send(reply);
  // Consume takes troops out of the store, after which the reference `target` may no longer hold.
  // The copy keeps the id, and the troop is looked up again by it.
  const msg::DTroop grown = target;
  Troops::Consume(player, ids);
  Troops::Push(player, *Troops::Find(player, grown.getId()));
}

// Raises the grade by one and leaves level and experience alone. Like LevelUpTroop, it replies
// before the materials are removed.
void EvolveTroop(Player& player, int troop_id, const std::vector<int>& ids, Shortfall shortfall) {
  msg::DTroop& target = Troops::Get(player, troop_id);
  const TroopPtr troop = Known(target);
  const ConfTroops& kind = *troop->ConfTroops;
  Require(!IsTrainerTroop(kind), "trainers do not evolve");
  Require(troop->Level >= kind.unlockLevel, "the troop has not reached the level");
  // With a last grade of 4, a troop of grade 3 can still rise and one of grade 4 cannot.
  Require(troop->GradeLevel < kind.maxEvolveLevel, "the troop has its last grade");
  const auto next = NextEvolveRow(*troop);
  Require(next, "no row for the next grade");
  // The count must match exactly; more troops than the row asks for are refused as well, since
  // everything named is consumed.
  Require(std::ssize(ids) == next->troopsNum, "the wrong number of troops");
  // A repeated id would satisfy the count with fewer troops than the row demands.
  Require(std::ssize(std::set<int>(ids.begin(), ids.end())) == std::ssize(ids),
          "a troop named twice");
  for (const int id : ids) {
    Require(id != troop_id, "a troop cannot feed itself");
    const msg::DTroop& material = Troops::Get(player, id);
    // Evolution has its own test for what may be fed, apart from the element rule that Materials
    // applies.
    Require(IsEvolutionMaterial(*troop, *Known(material)), "a troop of another kind");
    Require(!material.getLocked() && !IsTroopInAnyTeam(player, id), "the troop is not free");
  }
  Pay(player, kFood, next->cardFood, shortfall);
  Pay(player, kIron, next->cardIron, shortfall);

  target.setGrade(troop->GradeLevel + 1);
  target.setIsNew(false);
  msg::SCTroopGradeUp reply;
  reply.setResult(true);
  reply.setUpdateTrooop(target);
  player.Send(reply);
  const msg::DTroop grown = target;
  Troops::Consume(player, ids);
  Troops::Push(player, *Troops::Find(player, grown.getId()));
}

// Turns a troop into another kind in place. It keeps its id, so whatever refers to it by id still
// finds it, but level, experience and grade start over. The count and time of conversions belong
// to the player, not to the troop.
void ConvertTroop(Player& player, int troop_id, int target_sn, Shortfall shortfall) {
  msg::SCTroopInit& stored = player.State<msg::SCTroopInit>();
  msg::DTroop& source = Troops::Get(player, troop_id);
  const TroopPtr troop = Known(source);
  const ConfTroops& kind = *troop->ConfTroops;
  constexpr int kConvertedStar = 4;
  Require(kind.star == kConvertedStar && !IsTrainerTroop(kind), "the troop cannot be converted");
  // The level demanded depends on how many conversions the player has already made.
  Require(troop->Level >= TroopConversionLevel(stored.getTransformationCount()),
          "the troop has not reached the level");
  const int64_t days = ConfigExtend::GetInteger("TROOPS_TRANSFORM_CD");
  constexpr int64_t kMillisPerDay = 86'400'000;
  // A last time of 0 means that the player has never converted, so there is nothing to wait for.
  // Otherwise the days become milliseconds: 3 days are 259,200,000, and the conversion is allowed
  // from that very moment on.
  Require(stored.getLastTransTime() == 0 ||
              stored.getLastTransTime() + days * kMillisPerDay <= player.Now(),
          "the last conversion is still cooling down");
  const auto targets = TroopConversionTargets(kind);
  // Must come before the price is looked up, because the next step dereferences the table row of
  // `target_sn` without a test of its own.
  Require(std::ranges::any_of(targets, [&](const auto& each) { return each->sn == target_sn; }),
          "not a conversion of this troop");
  const auto cost = TroopConversionCost(*ConfTroops::Get(target_sn));
  Require(cost, "the legend has no price");
  if (cost->number > 0) player.Charge({Goods::Item(cost->transformItem, cost->number)});
  Pay(player, kFood, cost->transformFood, shortfall);
  Pay(player, kIron, cost->transformIron, shortfall);

  source.setConfId(target_sn);
  source.setLevel(1);
  source.setExp(0);
  source.setGrade(0);
  source.setIsNew(false);
  // Both values are stored before the reply is filled from them, and the next conversion is
  // checked against them.
  stored.setTransformationCount(stored.getTransformationCount() + 1);
  stored.setLastTransTime(player.Now());
  msg::SCTroopTransform reply;
  reply.setResult(true);
  reply.setTransformTroop(source);
  reply.setLastTransTime(stored.getLastTransTime());
  reply.setTransformationCount(stored.getTransformationCount());
  player.Send(reply);
  // No troop is consumed here, so the reference is still good and needs no new lookup.
  Troops::Push(player, source);
}

void AddTroopsRules(Rules& rules) {
  rules.On(Upgrade);
  rules.On(GradeUp);
  rules.On(Transform);
}

}  // namespace sandbox
