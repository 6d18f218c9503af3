// The artifact furnace: a formula is researched once, then makes a queue of artifacts. The stored
// snapshot keeps the times at which the research and the queue end in place of the times left.

#include <algorithm>

#include "config/tables/conf_artifact_formula.h"
#include "config/tables/conf_building.h"
#include "engine/base/numeric.h"
#include "home/model/building_types.h"
#include "production/model/furnace_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/production.h"

namespace sandbox {
namespace {

using msg::DCommonBuilding;
using Furnace = msg::SCBuildingFurnace;

// Each furnace keeps a snapshot with its research, its current formula and the artifacts that
// wait, and beside it a separate count of the units still queued. Starting a job checks and
// charges first, then writes the end time and sends a timer. The tick moves due work forward
// through Advance, and the gem shortcuts call the same function so that their result is announced
// at once. Finished research and artifacts stay in the snapshot until the player draws them, and
// this holds back some new jobs until then.
constexpr int kResearchTimer = 1;
constexpr int kProductionTimer = 2;

bool IsFurnace(const DCommonBuilding& building) {
  return static_cast<eBuildingType>(building.getTypeId()) == eBuildingType::ArtifactFurnace;
}

// The result refers to the stored snapshot, so callers change the state through it. A snapshot
// without a building is new and gets its zeros set explicitly; the building is copied in on each
// call, so that the snapshot follows its level.
Furnace& StateOf(Player& player, const DCommonBuilding& building) {
  Furnace& furnace =
      player.State<Furnace>(fmt::format("artifact furnace {}", building.getBuildingId()));
  if (!furnace.getBuilding()) {
    furnace.setResearchId(0);
    furnace.setResearchLeftTime(0);
    furnace.setLeftTime(0);
    furnace.setBuildId(0);
  }
  furnace.setBuilding(building);
  return furnace;
}

// Kept apart from the snapshot and returned by reference, so that the shared production helpers
// can change the count in place.
int64_t& Queued(Player& player, int building_id) {
  return player.Number(fmt::format("artifact furnace {} queued", building_id));
}

const DCommonBuilding& FurnaceOf(Player& player, int building_id) {
  const DCommonBuilding& building = BuildingOf(player, building_id);
  Require(IsFurnace(building), "the building is no artifact furnace");
  return building;
}

const ConfArtifactFormula& FormulaOf(int sn) {
  const auto formula = ConfArtifactFormula::Get(sn);
  Require(formula, "no such formula");
  return *formula;
}

// The cost of one unit: items, and up to two resources. PayUnits and ChangeQueue take the count,
// or the change to it, separately.
UnitCost CostOf(const ConfArtifactFormula& formula) {
  return {Zip(Kind::kItem, formula.produceCostItem, formula.produceCostItemNum),
          {{formula.produce1Resource, formula.produce1ResourceNum},
           {formula.produce2Resource, formula.produce2ResourceNum}}};
}

// Research is settled before production. Finishing a research only announces it; the formula is
// unlocked when the player draws it, in DrawResearch.
void Advance(Player& player, const DCommonBuilding& building) {
  Furnace& furnace = StateOf(player, building);
  const int id = building.getBuildingId();
  if (EndResearchIfDue(player, furnace)) {
    msg::SCFurnaceResearchComplete complete;
    complete.setBuildingId(id);
    complete.setFurnaceSn(furnace.getResearchId());
    player.Send(complete);
  }
  // No formula is set while the furnace is idle or only researching, and FormulaOf would refuse an
  // unknown one, so the tick has to stop here.
  if (furnace.getBuildId() <= 0) return;
  const ConfArtifactFormula& formula = FormulaOf(furnace.getBuildId());
  const int64_t finished =
      TakeFinishedUnits(player, furnace, Queued(player, id), formula.produceCostTime);
  if (finished <= 0) return;
  msg::SCFurnaceAddEquipment added;
  added.setBuildingId(id);
  // Several units may have finished since the last call, as after a long absence; each adds one
  // entry to the snapshot and the same entry to the message.
  for (int64_t i = 0; i < finished; ++i) {
    furnace.addEquipmentIds(formula.getArtifact);
    added.addEquipmentIds(formula.getArtifact);
  }
  SendTimer(player, furnace, kProductionTimer);
  player.Send(added);
}

void AdvanceAll(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    if (!IsFurnace(building)) continue;
    // A furnace built since the login is told of once.
    int64_t& told =
        player.Number(fmt::format("artifact furnace {} told", building.getBuildingId()));
    if (told == 0) {
      told = 1;
      // The whole snapshot goes out before Advance, so that the client knows the furnace before it
      // hears of anything finished in it.
      player.Send(TimesLeft(player, StateOf(player, building)));
    }
    Advance(player, building);
  }
}

void SendFurnaces(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    if (IsFurnace(building)) player.Send(TimesLeft(player, StateOf(player, building)));
  }
}

void CompleteResearch(Player& player, const msg::CSCompleteFurnaceResearch& request) {
  const DCommonBuilding& building = FurnaceOf(player, request.getBuildingId());
  Furnace& furnace = StateOf(player, building);
  const ConfArtifactFormula& formula = FormulaOf(furnace.getResearchId());
  FinishResearchWithGems(player, furnace, formula.researchCostTime, formula.researchSkipCost);
  // Advancing now announces the finished research without waiting for the next tick.
  Advance(player, building);
}

msg::SCFurnaceDrawResearchItem DrawResearch(Player& player,
                                            const msg::CSFurnaceDrawResearchItem& request) {
  msg::SCFurnaceDrawResearchItem reply;
  Furnace& furnace = StateOf(player, FurnaceOf(player, request.getBuildingId()));
  reply.setFurnaceSn(furnace.getResearchId());
  // The reply is filled in as a failure before it is handed to IfRefused, and turned to success
  // only at the end.
  reply.setSuccess(false);
  player.IfRefused(reply);
  Require(furnace.getResearchId() > 0 && LeftOf(player, furnace.getResearchLeftTime()) == 0,
          "no research is finished");
  const int sn = furnace.getResearchId();
  // What one furnace has researched is unlocked at each furnace in the city, which is why
  // ResearchFurnace refuses a formula that another one is working on.
  UnlockAtEach(player, City(player).building(), sn, IsFurnace,
               [](Player& p, const DCommonBuilding& b) -> Furnace& { return StateOf(p, b); });
  reply.setSuccess(true);
  return reply;
}

void ChangeCount(Player& player, const msg::CSFurnaceChangeCount& request) {
  const DCommonBuilding& building = FurnaceOf(player, request.getBuildingId());
  Furnace& furnace = StateOf(player, building);
  const int id = building.getBuildingId();
  const ConfArtifactFormula& formula = FormulaOf(furnace.getBuildId());
  // A false result means that the production is cancelled and not merely resized.
  if (!ChangeQueue(player, furnace, Queued(player, id), request.getCount(), formula.produceCostTime,
                   CostOf(formula))) {
    msg::SCFurnaceCancelBuild cancelled;
    cancelled.setBuildingId(id);
    cancelled.setFurnaceSn(furnace.getBuildId());
    // Artifacts already made keep the formula set, so the furnace counts as busy for research
    // until DrawArtifacts has emptied it. The message above reads the formula, so it has to be
    // filled before this.
    if (furnace.getEquipmentIds().empty()) furnace.setBuildId(0);
    player.Send(cancelled);
  }
  SendTimer(player, furnace, kProductionTimer);
}

void CompleteProduction(Player& player, const msg::CSCompleteFurnaceFurnaceEquipment& request) {
  const DCommonBuilding& building = FurnaceOf(player, request.getBuildingId());
  Furnace& furnace = StateOf(player, building);
  const ConfArtifactFormula& formula = FormulaOf(furnace.getBuildId());
  FinishProductionWithGems(player, furnace, Queued(player, building.getBuildingId()),
                           formula.produceCostTime, formula.produceSkipCost);
  Advance(player, building);
}

msg::SCFurnaceDrawEquipment DrawArtifacts(Player& player,
                                          const msg::CSFurnaceDrawEquipment& request) {
  msg::SCFurnaceDrawEquipment reply;
  reply.setBuildingId(request.getBuildingId());
  reply.setSuccess(false);
  player.IfRefused(reply);
  const DCommonBuilding& building = FurnaceOf(player, request.getBuildingId());
  // Units that finished since the last tick are added first, so that this draw includes them.
  Advance(player, building);
  Furnace& furnace = StateOf(player, building);
  Require(!furnace.getEquipmentIds().empty(), "no artifact waits");
  GoodsList artifacts;
  for (const int sn : furnace.getEquipmentIds()) {
    artifacts.push_back(Goods::Artifact(sn));
    reply.addEquipmentIds(sn);
  }
  player.Grant(artifacts);
  furnace.clear_equipmentids();
  // With units still queued the formula must stay, as Advance needs it to finish them; with none
  // left, clearing it opens the furnace to research.
  if (Queued(player, building.getBuildingId()) == 0) furnace.setBuildId(0);
  reply.setSuccess(true);
  return reply;
}

}  // namespace

void ResearchFurnace(Player& player, int building_id, int formula_sn, Shortfall shortfall) {
  const DCommonBuilding& building = FurnaceOf(player, building_id);
  const ConfArtifactFormula& formula = FormulaOf(formula_sn);
  Furnace& furnace = StateOf(player, building);
  Require(formula.trainLevel <= RowOf(building).level, "the building's level is too low");
  Require(furnace.getResearchId() == 0, "a research runs already");
  // The furnace does one job at a time: its one timer, and the collect that takes a research
  // first, would hide a production, or artifacts made and waiting, behind a research.
  Require(furnace.getBuildId() == 0, "the furnace is making artifacts");
  Require(std::ranges::count(furnace.getUnlockIds(), formula_sn) == 0, "researched already");
  // A research counts until it is drawn, even when its time is over, because its id stays set
  // until then.
  for (const DCommonBuilding& each : City(player).building()) {
    Require(!IsFurnace(each) || StateOf(player, each).getResearchId() != formula_sn,
            "another furnace researches it");
  }
  // This comes after all the checks, so a refused research costs nothing; a formula with no
  // resource or no price is free.
  if (formula.researchResource > 0 && formula.researchCost > 0)
    Pay(player, formula.researchResource, formula.researchCost, shortfall);
  furnace.setResearchId(formula_sn);
  // A time of 0 in the table becomes one second. The 64-bit product matters: 30 days are 2,592,000
  // seconds, and as milliseconds that is more than an int can hold.
  furnace.setResearchLeftTime(player.Now() + int64_t{std::max(formula.researchCostTime, 1)} * 1000);
  SendTimer(player, furnace, kResearchTimer);
}

void ProduceArtifacts(Player& player, int building_id, int formula_sn, int count,
                      Shortfall shortfall) {
  const DCommonBuilding& building = FurnaceOf(player, building_id);
  const ConfArtifactFormula& formula = FormulaOf(formula_sn);
  Furnace& furnace = StateOf(player, building);
  Require(count > 0, "no count");
  Require(std::ranges::count(furnace.getUnlockIds(), formula_sn) > 0, "not researched");
  // Only the queue has to be empty. Artifacts that wait hold their own ids, so a new formula does
  // not change what they are.
  Require(Queued(player, building_id) == 0, "a production runs already");
  Require(furnace.getResearchId() == 0, "the furnace is researching");
  // Payment precedes the change of state, so a refusal here leaves the queue and the timer as they
  // were.
  PayUnits(player, CostOf(formula), count, shortfall);
  Queued(player, building_id) = count;
  furnace.setBuildId(formula_sn);
  // This is the end of the whole queue, not of its first unit: 5 units of 600 seconds end
  // 3,000,000 ms from now.
  furnace.setLeftTime(player.Now() + int64_t{std::max(formula.produceCostTime, 1)} * 1000 * count);
  SendTimer(player, furnace, kProductionTimer);
}

void AddFurnaceRules(Rules& rules) {
  rules.OnLogin(SendFurnaces, Stage::kLast);
  rules.OnTick(AdvanceAll);
  // The plain requests refuse a shortfall; CSExchangeFunc reaches the same two functions with gems
  // allowed, so a check added to them holds for both ways.
  rules.On<msg::CSFurnaceResearchItem>([](Player& player, const auto& request) {
    ResearchFurnace(player, request.getBuildingId(), request.getFurnaceSn(), Shortfall::kRefuse);
  });
  rules.On<msg::CSFurnaceFurnaceEquipment>([](Player& player, const auto& request) {
    ProduceArtifacts(player, request.getBuildingId(), request.getFurnaceSn(), request.getCount(),
                     Shortfall::kRefuse);
  });
  rules.On(CompleteResearch);
  rules.On(DrawResearch);
  rules.On(ChangeCount);
  rules.On(CompleteProduction);
  rules.On(DrawArtifacts);
}

}  // namespace sandbox
