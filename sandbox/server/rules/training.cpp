// The training ground: a formula is researched once, then trains a queue of heroes. The stored
// snapshot keeps the times at which the research and the queue end in place of the times left.

#include <algorithm>

#include "config/tables/conf_building.h"
#include "config/tables/conf_trainning_formula.h"
#include "engine/base/numeric.h"
#include "home/model/building_types.h"
#include "production/model/train_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/production.h"

namespace sandbox {
namespace {

using msg::DCommonBuilding;
using Ground = msg::SCBuildingTrain;

// Tells SendTimer which of a ground's two clocks the message is about.
constexpr int kResearchTimer = 1;
constexpr int kProductionTimer = 2;

bool IsTrainingGround(const DCommonBuilding& building) {
  return static_cast<eBuildingType>(building.getTypeId()) == eBuildingType::TrainingCamp;
}

// Keeps one state per building, found by the building's id. A state without a building is new and
// gets zeros, which the rules below read as no research and no training. The building is stored
// again at each call, so that the snapshot follows its present level.
Ground& StateOf(Player& player, const DCommonBuilding& building) {
  Ground& ground =
      player.State<Ground>(fmt::format("training ground {}", building.getBuildingId()));
  if (!ground.getBuilding()) {
    ground.setResearchId(0);
    ground.setResearchLeftTime(0);
    ground.setLeftTime(0);
    ground.setBuildId(0);
  }
  ground.setBuilding(building);
  return ground;
}

// Counts the heroes still to be trained. The finished ones have left this count and wait in the
// ground's hero ids until DrawHeroes hands them over.
int64_t& Queued(Player& player, int building_id) {
  return player.Number(fmt::format("training ground {} queued", building_id));
}

// Requests name a building by id; going through here refuses a building of another type before any
// training state is made for it.
const DCommonBuilding& GroundOf(Player& player, int building_id) {
  const DCommonBuilding& building = BuildingOf(player, building_id);
  Require(IsTrainingGround(building), "the building is no training ground");
  return building;
}

const ConfTrainningFormula& FormulaOf(int sn) {
  const auto formula = ConfTrainningFormula::Get(sn);
  Require(formula, "no such formula");
  return *formula;
}

// The price of a single hero: paired item ids and amounts, then two resources. The count is passed
// apart from it, as TrainHeroes does with PayUnits.
UnitCost CostOf(const ConfTrainningFormula& formula) {
  return {Zip(Kind::kItem, formula.produceCostItem, formula.produceCostItemNum),
          {{formula.produce1Resource, formula.produce1ResourceNum},
           {formula.produce2Resource, formula.produce2ResourceNum}}};
}

// Brings a ground up to the present: it reports a research that came due and moves finished heroes
// from the queue to the waiting list. The tick calls it, and so do the requests that cannot wait
// for the next tick.
void Advance(Player& player, const DCommonBuilding& building) {
  Ground& ground = StateOf(player, building);
  const int id = building.getBuildingId();
  if (EndResearchIfDue(player, ground)) {
    msg::SCTrainResearchComplete complete;
    complete.setBuildingId(id);
    // The research id is still set here and stays until the research is drawn, since DrawResearch
    // needs it to know what to unlock.
    complete.setTrainSn(ground.getResearchId());
    player.Send(complete);
  }
  if (ground.getBuildId() <= 0) return;
  const ConfTrainningFormula& formula = FormulaOf(ground.getBuildId());
  // Takes the queue by reference and returns how many heroes are done. Several can finish between
  // two calls; with 3 done, the hero's id is added three times to the ground and to the message.
  const int64_t finished =
      TakeFinishedUnits(player, ground, Queued(player, id), formula.produceCostTime);
  if (finished <= 0) return;
  msg::SCTrainAddHero added;
  added.setBuildingId(id);
  for (int64_t i = 0; i < finished; ++i) {
    ground.addHeroIds(formula.getHero);
    added.addHeroIds(formula.getHero);
  }
  SendTimer(player, ground, kProductionTimer);
  player.Send(added);
}

void AdvanceAll(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    if (IsTrainingGround(building)) Advance(player, building);
  }
}

void SendGrounds(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    // The stored times are moments of ending, so the state goes through TimesLeft and is never
    // sent as it is.
    if (IsTrainingGround(building)) player.Send(TimesLeft(player, StateOf(player, building)));
  }
}

void CompleteResearch(Player& player, const msg::CSCompleteTrainResearch& request) {
  const DCommonBuilding& building = GroundOf(player, request.getBuildingId());
  Ground& ground = StateOf(player, building);
  const ConfTrainningFormula& formula = FormulaOf(ground.getResearchId());
  FinishResearchWithGems(player, ground, formula.researchCostTime, formula.researchSkipCost);
  // Reports the completion at once, without waiting for the next tick.
  Advance(player, building);
}

msg::SCTrainDrawResearchItem DrawResearch(Player& player,
                                          const msg::CSTrainDrawResearchItem& request) {
  msg::SCTrainDrawResearchItem reply;
  Ground& ground = StateOf(player, GroundOf(player, request.getBuildingId()));
  reply.setTrainSn(ground.getResearchId());
  reply.setSuccess(false);
  player.IfRefused(reply);
  // A finished research is one whose id is still set but whose time has run out; an id of 0 means
  // that nothing was researched.
  Require(ground.getResearchId() > 0 && LeftOf(player, ground.getResearchLeftTime()) == 0,
          "no research is finished");
  // Taken by value, so that the unlocking below cannot change the number while it works on the
  // grounds' states.
  const int sn = ground.getResearchId();
  // A formula belongs to the player, not to the ground that researched it, so the unlock covers
  // the player's training grounds together.
  UnlockAtEach(player, City(player).building(), sn, IsTrainingGround,
               [](Player& p, const DCommonBuilding& b) -> Ground& { return StateOf(p, b); });
  reply.setSuccess(true);
  return reply;
}

void ChangeCount(Player& player, const msg::CSTrainChangeCount& request) {
  const DCommonBuilding& building = GroundOf(player, request.getBuildingId());
  Ground& ground = StateOf(player, building);
  const int id = building.getBuildingId();
  const ConfTrainningFormula& formula = FormulaOf(ground.getBuildId());
  // A false result is handled as the end of the queue: the client is told of the cancellation, and
  // the timer is sent in either case.
  if (!ChangeQueue(player, ground, Queued(player, id), request.getCount(), formula.produceCostTime,
                   CostOf(formula))) {
    msg::SCTrainCancelBuild cancelled;
    cancelled.setBuildingId(id);
    // Read before the next line may clear it.
    cancelled.setTrainSn(ground.getBuildId());
    // Heroes already trained keep the formula in place; DrawHeroes clears it once they are
    // collected.
    if (ground.getHeroIds().empty()) ground.setBuildId(0);
    player.Send(cancelled);
  }
  SendTimer(player, ground, kProductionTimer);
}

void CompleteTraining(Player& player, const msg::CSCompleteTrainTrainHero& request) {
  const DCommonBuilding& building = GroundOf(player, request.getBuildingId());
  Ground& ground = StateOf(player, building);
  const ConfTrainningFormula& formula = FormulaOf(ground.getBuildId());
  FinishProductionWithGems(player, ground, Queued(player, building.getBuildingId()),
                           formula.produceCostTime, formula.produceSkipCost);
  // Moves the heroes just paid for into the waiting list right away, so they can be drawn by the
  // very next request.
  Advance(player, building);
}

msg::SCTrainDrawHero DrawHeroes(Player& player, const msg::CSTrainDrawHero& request) {
  msg::SCTrainDrawHero reply;
  reply.setBuildingId(request.getBuildingId());
  reply.setSuccess(false);
  player.IfRefused(reply);
  const DCommonBuilding& building = GroundOf(player, request.getBuildingId());
  // Heroes that finished since the last tick must be on the list before it is checked and handed
  // over.
  Advance(player, building);
  Ground& ground = StateOf(player, building);
  Require(!ground.getHeroIds().empty(), "no hero waits");
  GoodsList heroes;
  for (const int sn : ground.getHeroIds()) {
    heroes.push_back(Goods::Hero(sn));
    reply.addHeroIds(sn);
  }
  player.Grant(heroes);
  // Cleared after the grant and after the reply was filled from it, so the same heroes cannot be
  // drawn twice.
  ground.clear_heroids();
  // A queue that still runs needs its formula, because Advance reads the hero and the time from
  // it. With 5 ordered and 2 drawn, 3 remain and the id stays; it goes to 0 when the last ones are
  // drawn.
  if (Queued(player, building.getBuildingId()) == 0) ground.setBuildId(0);
  reply.setSuccess(true);
  return reply;
}

}  // namespace

// Makes its checks first, then pays, then starts the clock, so a failed check costs nothing. The
// caller decides through `shortfall` what happens when resources are missing.
void ResearchTraining(Player& player, int building_id, int formula_sn, Shortfall shortfall) {
  const DCommonBuilding& building = GroundOf(player, building_id);
  const ConfTrainningFormula& formula = FormulaOf(formula_sn);
  Ground& ground = StateOf(player, building);
  Require(formula.trainLevel <= RowOf(building).level, "the building's level is too low");
  // This also holds for a research that is finished but not yet drawn, because its id is still
  // set.
  Require(ground.getResearchId() == 0, "a research runs already");
  Require(std::ranges::count(ground.getUnlockIds(), formula_sn) == 0, "researched already");
  // The unlock is shared, so a second ground working on the same formula would pay for it twice.
  for (const DCommonBuilding& each : City(player).building()) {
    Require(!IsTrainingGround(each) || StateOf(player, each).getResearchId() != formula_sn,
            "another training ground researches it");
  }
  if (formula.researchResource > 0 && formula.researchCost > 0)
    Pay(player, formula.researchResource, formula.researchCost, shortfall);
  ground.setResearchId(formula_sn);
  // Stores the moment of ending, in milliseconds: a research of 90 seconds ends at now + 90,000. A
  // time of 0 in the table still takes one second, and the widening to 64 bits comes before the
  // multiplication so that it cannot overflow an int.
  ground.setResearchLeftTime(player.Now() + int64_t{std::max(formula.researchCostTime, 1)} * 1000);
  SendTimer(player, ground, kResearchTimer);
}

void TrainHeroes(Player& player, int building_id, int formula_sn, int count, Shortfall shortfall) {
  const DCommonBuilding& building = GroundOf(player, building_id);
  const ConfTrainningFormula& formula = FormulaOf(formula_sn);
  Ground& ground = StateOf(player, building);
  Require(count > 0, "no count");
  Require(std::ranges::count(ground.getUnlockIds(), formula_sn) > 0, "not researched");
  // Only the queue has to be empty. Heroes waiting from an earlier training do not block a new
  // one, since the waiting list keeps an id for each of them.
  Require(Queued(player, building_id) == 0, "a training runs already");
  PayUnits(player, CostOf(formula), count, shortfall);
  Queued(player, building_id) = count;
  ground.setBuildId(formula_sn);
  // The end of the whole queue, not of its first hero: 3 heroes at 60 seconds each end at now +
  // 180,000.
  ground.setLeftTime(player.Now() + int64_t{std::max(formula.produceCostTime, 1)} * 1000 * count);
  SendTimer(player, ground, kProductionTimer);
}

// The two rules written as lambdas name their message type because `auto` leaves nothing to deduce
// it from. They refuse on missing resources, while other callers of ResearchTraining and
// TrainHeroes can choose differently.
void AddTrainingRules(Rules& rules) {
  rules.OnLogin(SendGrounds, Stage::kLast);
  rules.OnTick(AdvanceAll);
  rules.On<msg::CSTrainResearchItem>([](Player& player, const auto& request) {
    ResearchTraining(player, request.getBuildingId(), request.getTrainSn(), Shortfall::kRefuse);
  });
  rules.On<msg::CSTrainTrainHero>([](Player& player, const auto& request) {
    TrainHeroes(player, request.getBuildingId(), request.getTrainSn(), request.getCount(),
                Shortfall::kRefuse);
  });
  rules.On(CompleteResearch);
  rules.On(DrawResearch);
  rules.On(ChangeCount);
  rules.On(CompleteTraining);
  rules.On(DrawHeroes);
}

}  // namespace sandbox
