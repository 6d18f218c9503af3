// The forge: a formula is researched once, then made in a queue of units. The stored snapshot keeps
// the times at which the research and the queue end in place of the times left.

#include "sandbox/server/rules/production.h"

#include <algorithm>

#include "config/tables/conf_building.h"
#include "config/tables/conf_craft_formula.h"
#include "engine/base/numeric.h"
#include "home/model/building_types.h"
#include "production/model/craft_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"

namespace sandbox {
namespace {

using msg::DCommonBuilding;
using Forge = msg::SCBuildingCraft;

// Runs research and production over one stored snapshot per building and a separate count of
// queued units. A research is paid for, runs out, and is then drawn, which unlocks its formula;
// only an unlocked formula can be produced. Finished units leave the queue for the waiting items,
// where they stay until they are drawn. Each tick advances the buildings, and finishing with gems
// or drawing items advances one at once. End times are stored in milliseconds and become times
// left only when they are sent.
constexpr int kResearchTimer = 1;
constexpr int kProductionTimer = 2;

// Both kinds count as forges here, so a formula drawn at one is unlocked at the other too.
bool IsForge(const DCommonBuilding& building) {
  const auto kind = static_cast<eBuildingType>(building.getTypeId());
  return kind == eBuildingType::Forge || kind == eBuildingType::HunterLodge;
}

// Its research and production times are the times at which they end.
Forge& StateOf(Player& player, const DCommonBuilding& building) {
  Forge& forge = player.State<Forge>(fmt::format("forge {}", building.getBuildingId()));
  // A snapshot without a building has not been used yet, so its job fields start at 0, which the
  // checks below read as no job.
  if (!forge.getBuilding()) {
    forge.setResearchId(0);
    forge.setResearchLeftTime(0);
    forge.setItemId(0);
    forge.setItemCnt(0);
    forge.setLeftTime(0);
    forge.setBuildId(0);
  }
  // Set at every call, so that the snapshot goes out with the building's present data. SendTimer
  // also reads the building's id from here.
  forge.setBuilding(building);
  return forge;
}

// Units queued, the one in progress included.
int64_t& Queued(Player& player, int building_id) {
  // Returned by reference: the queue helpers lower or replace the stored count through it.
  return player.Number(fmt::format("forge {} queued", building_id));
}

const DCommonBuilding& ForgeOf(Player& player, int building_id) {
  const DCommonBuilding& building = BuildingOf(player, building_id);
  Require(IsForge(building), "the building is no forge");
  return building;
}

const ConfCraftFormula& FormulaOf(int sn) {
  const auto formula = ConfCraftFormula::Get(sn);
  Require(formula, "no such formula");
  return *formula;
}

UnitCost CostOf(const ConfCraftFormula& formula) {
  // Unused resource columns may stay in the list, since paying and refunding skip a resource or
  // amount that is not above 0.
  return {Zip(Kind::kItem, formula.produceCostItem, formula.produceCostItemNum),
          {{formula.produceResource, formula.produceResourceNum},
           {formula.produceResource2, formula.produceResourceNum2}}};
}

// Moves finished units to the waiting items, and ends a research whose time is up.
void Advance(Player& player, const DCommonBuilding& building) {
  Forge& forge = StateOf(player, building);
  const int id = building.getBuildingId();
  // The research id stays set after the time is up, until the research is drawn. That is what
  // DrawResearch looks for.
  if (EndResearchIfDue(player, forge)) {
    msg::SCCraftResearchComplete complete;
    complete.setBuildingId(id);
    complete.setCraftSn(forge.getResearchId());
    player.Send(complete);
  }
  if (forge.getBuildId() <= 0) return;
  const ConfCraftFormula& formula = FormulaOf(forge.getBuildId());
  // The units left are worked out from the queue's end, rounded up. With 5 queued at 60 s each and
  // 130 s left, 3 remain, so 2 are finished and the queue drops to 3.
  const int64_t finished =
      TakeFinishedUnits(player, forge, Queued(player, id), formula.produceCostTime);
  if (finished <= 0) return;
  forge.setItemId(formula.craftItem);
  // Added to what already waits, which is the same item: ProduceFormula refuses to start while
  // another one waits.
  forge.setItemCnt(SaturateCast<int>(forge.getItemCnt() + finished));
  SendTimer(player, forge, kProductionTimer);
  msg::SCCraftAddItem added;
  added.setBuildingId(id);
  added.setItemId(formula.craftItem);
  added.setItemCount(SaturateCast<int>(finished));
  added.setFormulaSn(formula.sn);
  player.Send(added);
}

void AdvanceAll(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    if (IsForge(building)) Advance(player, building);
  }
}

void SendForges(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    // TimesLeft works on a copy, so the stored end times are not overwritten by the times left.
    if (IsForge(building)) player.Send(TimesLeft(player, StateOf(player, building)));
  }
}

void CompleteResearch(Player& player, const msg::CSCompleteCraftResearch& request) {
  // Labs share this request and must be sorted out first, since ForgeOf refuses a building of
  // another kind.
  if (IsAlchemyLab(BuildingOf(player, request.getBuildingId())))
    return FinishLabResearch(player, request.getBuildingId());
  const DCommonBuilding& building = ForgeOf(player, request.getBuildingId());
  Forge& forge = StateOf(player, building);
  const ConfCraftFormula& formula = FormulaOf(forge.getResearchId());
  FinishResearchWithGems(player, forge, formula.researchCostTime, formula.researchSkipCost);
  // The research now ends at this moment, so the client hears of its completion here and need not
  // wait for the next tick.
  Advance(player, building);
}

msg::SCCraftDrawResearchItem DrawResearch(Player& player,
                                          const msg::CSCraftDrawResearchItem& request) {
  if (IsAlchemyLab(BuildingOf(player, request.getBuildingId())))
    return DrawLabResearch(player, request.getBuildingId());
  msg::SCCraftDrawResearchItem reply;
  Forge& forge = StateOf(player, ForgeOf(player, request.getBuildingId()));
  reply.setCraftSn(forge.getResearchId());
  reply.setSuccess(false);
  player.IfRefused(reply);
  Require(forge.getResearchId() > 0 && LeftOf(player, forge.getResearchLeftTime()) == 0,
          "no research is finished");
  // Copied first, because UnlockAtEach sets the forge's research id back to 0.
  const int sn = forge.getResearchId();
  UnlockAtEach(player, City(player).building(), sn, IsForge,
               [](Player& p, const DCommonBuilding& b) -> Forge& { return StateOf(p, b); });
  reply.setSuccess(true);
  return reply;
}

void CancelResearch(Player& player, const msg::CSCancelCraftResearch& request) {
  const DCommonBuilding& building = ForgeOf(player, request.getBuildingId());
  Forge& forge = StateOf(player, building);
  msg::SCCancelCraftResearchResult reply;
  reply.setBuildingId(building.getBuildingId());
  reply.setSuccess(false);
  player.IfRefused(reply);
  // A research whose time is up can no longer be cancelled for a refund, only drawn.
  Require(forge.getResearchId() > 0 && LeftOf(player, forge.getResearchLeftTime()) > 0,
          "no research runs");
  const ConfCraftFormula& formula = FormulaOf(forge.getResearchId());
  // The full price comes back, however long the research has run.
  player.Grant({{Kind::kResource, formula.researchResource, formula.researchCost}});
  forge.setResearchId(0);
  forge.setResearchLeftTime(0);
  reply.setSuccess(true);
  player.Reply(reply);
  // Sent after the fields are cleared, so the timer carries formula 0 and no time left.
  SendTimer(player, forge, kResearchTimer);
}

void ChangeCount(Player& player, const msg::CSCraftChangeCount& request) {
  const DCommonBuilding& building = ForgeOf(player, request.getBuildingId());
  Forge& forge = StateOf(player, building);
  const int id = building.getBuildingId();
  const ConfCraftFormula& formula = FormulaOf(forge.getBuildId());
  // The count is the new size of the queue, not a difference. Going from 5 to 3 units of 60 s
  // refunds 2 units and brings the end forward by 120 s; a count of 0 refunds all that is queued
  // and returns false.
  if (!ChangeQueue(player, forge, Queued(player, id), request.getCount(), formula.produceCostTime,
                   CostOf(formula))) {
    msg::SCCraftCancelBuild cancelled;
    cancelled.setBuildingId(id);
    cancelled.setCraftSn(forge.getBuildId());
    // While items wait, the formula stays set, and DrawItems clears it once they are collected.
    if (forge.getItemCnt() == 0) forge.setBuildId(0);
    player.Send(cancelled);
  }
  SendTimer(player, forge, kProductionTimer);
}

void CompleteProduction(Player& player, const msg::CSCompleteCraftBuildItem& request) {
  if (IsAlchemyLab(BuildingOf(player, request.getBuildingId())))
    return FinishLabProduction(player, request.getBuildingId());
  const DCommonBuilding& building = ForgeOf(player, request.getBuildingId());
  Forge& forge = StateOf(player, building);
  const ConfCraftFormula& formula = FormulaOf(forge.getBuildId());
  FinishProductionWithGems(player, forge, Queued(player, building.getBuildingId()),
                           formula.produceCostTime, formula.produceSkipCost);
  // With no time left, the whole remaining queue counts as finished and moves to the waiting items
  // now.
  Advance(player, building);
}

msg::SCCraftDrawItem DrawItems(Player& player, const msg::CSCraftDrawItem& request) {
  msg::SCCraftDrawItem reply;
  reply.setBuildingId(request.getBuildingId());
  reply.setSuccess(false);
  reply.setItemId(0);
  reply.setNum(0);
  player.IfRefused(reply);
  const DCommonBuilding& building = ForgeOf(player, request.getBuildingId());
  // Units finished since the last tick are moved over first, so this draw includes them.
  Advance(player, building);
  Forge& forge = StateOf(player, building);
  Require(forge.getItemCnt() > 0, "nothing waits");
  player.Grant({Goods::Item(forge.getItemId(), forge.getItemCnt())});
  reply.setItemId(forge.getItemId());
  reply.setNum(forge.getItemCnt());
  reply.setSuccess(true);
  // Cleared only after the grant and the reply have read them.
  forge.setItemId(0);
  forge.setItemCnt(0);
  // A queue that still runs needs its formula for the units to come.
  if (Queued(player, building.getBuildingId()) == 0) forge.setBuildId(0);
  return reply;
}

}  // namespace

int64_t LeftOf(const Player& player, int64_t ends_at) {
  return std::max<int64_t>(ends_at - player.Now(), 0);
}

// Both times are cut to whole seconds before subtracting: an end at 130,500 ms seen at 10,900 ms
// gives 130 - 10 = 120 s, where subtracting first would give 119.
int GemsToFinish(Player& player, int64_t ends_at, int unit_seconds, int unit_gems, int64_t units) {
  // Whole seconds from this one to the one in which the job ends, as the client counts them.
  const auto left = SaturateCast<int>(std::max<int64_t>(ends_at / 1000 - player.Now() / 1000, 0));
  // Units still to do, rounded up: 120 s left at 50 s each are 3. A unit time of 0 or less counts
  // as one unit.
  const int count = unit_seconds > 0 ? (left + unit_seconds - 1) / unit_seconds : 1;
  const auto total = SaturateCast<int>(int64_t{unit_seconds} * std::max<int64_t>(units, 1));
  return CraftModel::GetBuildingSkipCost(count, unit_gems, left, std::max(total, left));
}

void SendTimer(Player& player, int building_id, int type, int sn, int64_t ends_at) {
  msg::SCBuildingTimer timer;
  timer.setId(building_id);
  timer.setType(type);
  timer.setBuildId(sn);
  timer.setLeftTime(LeftOf(player, ends_at));
  player.Send(timer);
}

// The shortfall choice applies to the resources only; the items go through a plain charge.
void PayUnits(Player& player, const UnitCost& cost, int64_t count, Shortfall shortfall) {
  GoodsList items;
  for (const Goods& item : cost.items) items.push_back({item.kind, item.sn, item.amount * count});
  player.Charge(items);
  for (const auto& [resource, amount] : cost.resources) {
    if (resource > 0 && amount > 0) Pay(player, resource, amount * count, shortfall);
  }
}

void RefundUnits(Player& player, const UnitCost& cost, int64_t count) {
  // ChangeQueue comes here with 0 when the count has not changed.
  if (count <= 0) return;
  GoodsList goods;
  for (const Goods& item : cost.items) goods.push_back({item.kind, item.sn, item.amount * count});
  for (const auto& [resource, amount] : cost.resources) {
    if (resource > 0 && amount > 0) goods.push_back({Kind::kResource, resource, amount * count});
  }
  player.Grant(goods);
}

void ResearchFormula(Player& player, int building_id, int formula_sn, Shortfall shortfall) {
  if (IsAlchemyLab(BuildingOf(player, building_id)))
    return ResearchAtLab(player, building_id, formula_sn, shortfall);
  const DCommonBuilding& building = ForgeOf(player, building_id);
  const ConfCraftFormula& formula = FormulaOf(formula_sn);
  Forge& forge = StateOf(player, building);
  Require(formula.buildingClass == building.getTypeId(), "the formula is of another building");
  Require(formula.craftLevel <= RowOf(building).level, "the forge's level is too low");
  // This also holds for a research that has ended but is not drawn yet.
  Require(forge.getResearchId() == 0, "a research runs already");
  Require(std::ranges::count(forge.getUnlockIds(), formula_sn) == 0, "researched already");
  // A formula is researched at one forge at a time, since drawing it unlocks it at all of them and
  // a second research would be paid for nothing.
  for (const DCommonBuilding& each : City(player).building()) {
    Require(!IsForge(each) || StateOf(player, each).getResearchId() != formula_sn,
            "another forge researches it");
  }
  // Paid only after every check above has passed, so a refused research costs nothing.
  if (formula.researchResource > 0 && formula.researchCost > 0)
    Pay(player, formula.researchResource, formula.researchCost, shortfall);
  forge.setResearchId(formula_sn);
  // At least one second. The product is made in 64 bits: 30 days are 2,592,000,000 ms, more than
  // an int holds.
  forge.setResearchLeftTime(player.Now() + int64_t{std::max(formula.researchCostTime, 1)} * 1000);
  SendTimer(player, forge, kResearchTimer);
}

void ProduceFormula(Player& player, int building_id, int formula_sn, int count,
                    Shortfall shortfall) {
  const DCommonBuilding& building = ForgeOf(player, building_id);
  const ConfCraftFormula& formula = FormulaOf(formula_sn);
  Forge& forge = StateOf(player, building);
  Require(count > 0, "no count");
  Require(std::ranges::count(forge.getUnlockIds(), formula_sn) > 0, "not researched");
  // More units of a running formula go through ChangeCount instead.
  Require(Queued(player, building_id) == 0, "a production runs already");
  Require(forge.getItemCnt() == 0 || forge.getItemId() == formula.craftItem,
          "other items wait to be collected");
  PayUnits(player, CostOf(formula), count, shortfall);
  Queued(player, building_id) = count;
  forge.setBuildId(formula_sn);
  // The end of the whole queue, not of the first unit: 3 units of 60 s end 180,000 ms from now.
  // TakeFinishedUnits relies on this to tell how many are left.
  forge.setLeftTime(player.Now() + int64_t{std::max(formula.produceCostTime, 1)} * 1000 * count);
  SendTimer(player, forge, kProductionTimer);
}

void AddProductionRules(Rules& rules) {
  rules.OnLogin(SendForges, Stage::kLast);
  rules.OnTick(AdvanceAll);
  // The request type is spelled out because the lambda takes any type; the functions registered by
  // name below carry it in their signatures. A client's own request is passed on with kRefuse,
  // while other callers may choose another shortfall.
  rules.On<msg::CSCraftResearchItem>([](Player& player, const auto& request) {
    ResearchFormula(player, request.getBuildingId(), request.getCraftSn(), Shortfall::kRefuse);
  });
  rules.On<msg::CSCraftBuildItem>([](Player& player, const auto& request) {
    ProduceFormula(player, request.getBuildingId(), request.getCraftSn(), request.getCount(),
                   Shortfall::kRefuse);
  });
  rules.On(CompleteResearch);
  rules.On(DrawResearch);
  rules.On(CancelResearch);
  rules.On(ChangeCount);
  rules.On(CompleteProduction);
  rules.On(DrawItems);
}

}  // namespace sandbox
