// The alchemy lab: formulas of the forge's table are researched one at a time, then produced on
// as many lines as the lab's level has, one formula a line. Each unit of a production spends a
// mix of materials that the player picks. The stored snapshot keeps the research's end in place of
// its time left, and each running unit its own time left, of which only the first of a formula
// runs; "last" holds when they were counted down.

#include <algorithm>

#include "config/config_extend.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_craft_formula.h"
#include "engine/base/numeric.h"
#include "home/model/building_types.h"
#include "production/model/alchemy_lab_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/production.h"

namespace sandbox {
namespace {

using msg::DCommonBuilding;
using Lab = msg::SCBuildingSmelter;
// The materials of each queued unit of one formula, in order: counts and the sns.
using Spent = msg::SCSmlterAlkashardsComp;

constexpr int kResearchTimer = 1;
constexpr int kProductionTimer = 2;

// The building field is unset until the first call, which is how a new lab is told apart. It is
// written anew on every call, so a changed level reaches the stored state and the snapshots.
Lab& StateOf(Player& player, const DCommonBuilding& building) {
  Lab& lab = player.State<Lab>(fmt::format("alchemy lab {}", building.getBuildingId()));
  if (!lab.getBuilding()) {
    lab.setResearchId(0);
    lab.setResearchLeftTime(0);
  }
  lab.setBuilding(building);
  return lab;
}

int64_t& LastCounted(Player& player, int building_id) {
  return player.Number(fmt::format("alchemy lab {} last", building_id));
}

// Two flat lists: one count for each queued unit, and the material sns of the units end to end.
// Units that took 2 and 3 materials are held as counts {2, 3} and five sns, so the two have to be
// changed together, from the front when a unit finishes and from the back when one is taken back.
Spent& SpentOf(Player& player, int building_id, int sn) {
  return player.State<Spent>(fmt::format("alchemy lab {} spent {}", building_id, sn));
}

const DCommonBuilding& LabOf(Player& player, int building_id) {
  const DCommonBuilding& building = BuildingOf(player, building_id);
  Require(IsAlchemyLab(building), "the building is no alchemy lab");
  return building;
}

const ConfCraftFormula& FormulaOf(int sn) {
  const auto formula = ConfCraftFormula::Get(sn);
  Require(formula, "no such formula");
  return *formula;
}

// At least one line, even where the row gives 0.
int LinesOf(const DCommonBuilding& building) { return std::max(RowOf(building).parallelTrans, 1); }

// A line is taken by each different formula that runs or waits to be collected, however many units
// it has, and by a research while its id is set. Running {5, 5, 8} with {8, 9} waiting takes three
// lines, four with a research.
int LinesInUse(const Lab& lab) {
  std::vector<int> sns(lab.getBuildId().begin(), lab.getBuildId().end());
  sns.insert(sns.end(), lab.getItemSmlterSn().begin(), lab.getItemSmlterSn().end());
  std::ranges::sort(sns);
  // Unique returns the leftover tail, whose start marks the end of the distinct sns; it compares
  // neighbours only, hence the sort.
  const int lines =
      static_cast<int>(std::ranges::distance(sns.begin(), std::ranges::unique(sns).begin()));
  return lines + (lab.getResearchId() > 0 ? 1 : 0);
}

// Fills three parallel lists, with the research first when there is one. Its stored end is turned
// into time left, while the units' times are already that and go out as they are.
msg::SCSmelterBuildingTimer TimerOf(Player& player, const Lab& lab) {
  msg::SCSmelterBuildingTimer timer;
  timer.setId(lab.getBuilding()->getBuildingId());
  if (lab.getResearchId() > 0) {
    timer.addType(kResearchTimer);
    timer.addBuildId(lab.getResearchId());
    timer.addLeftTime(LeftOf(player, lab.getResearchLeftTime()));
  }
  for (int i = 0; i < lab.getBuildId().size(); ++i) {
    timer.addType(kProductionTimer);
    timer.addBuildId(lab.getBuildId()[i]);
    timer.addLeftTime(lab.getLeftTime()[i]);
  }
  return timer;
}

// What the client knows: the research's time left.
Lab SnapshotOf(Player& player, const DCommonBuilding& building) {
  // A copy, so the time left written into it doesn't replace the end that the stored lab keeps.
  Lab snapshot = StateOf(player, building);
  snapshot.setResearchLeftTime(
      snapshot.getResearchId() > 0 ? LeftOf(player, snapshot.getResearchLeftTime()) : 0);
  return snapshot;
}

// Counts the first unit of each formula down, and tells of those that finish.
void Advance(Player& player, const DCommonBuilding& building) {
  // Does the counting for the login, the tick and the handlers that read or change the queue, so
  // they see finished units as waiting. It works on copies of the two parallel lists and writes
  // them back together.
  Lab& lab = StateOf(player, building);
  const int id = building.getBuildingId();
  int64_t& last = LastCounted(player, id);
  const int64_t elapsed = std::max<int64_t>(player.Now() - last, 0);
  // Moved on even when nothing is queued, so idle time is not credited to a unit that is queued
  // later.
  last = player.Now();
  bool changed = false;
  if (lab.getResearchId() > 0 && lab.getResearchLeftTime() > 0 &&
      lab.getResearchLeftTime() <= player.Now()) {
    lab.setResearchLeftTime(player.Now());
    changed = true;
  }
  std::vector<int> builds(lab.getBuildId().begin(), lab.getBuildId().end());
  std::vector<int64_t> lefts(lab.getLeftTime().begin(), lab.getLeftTime().end());
  std::vector<int> finished;
  std::vector<int> seen;
  for (size_t i = 0; i < builds.size(); ++i) {
    // Each formula is handled once, at its first unit, and gets the whole elapsed time, as
    // formulas run side by side.
    if (std::ranges::count(seen, builds[i]) > 0) continue;
    seen.push_back(builds[i]);
    // The time that passed runs down this formula's units one after another.
    int64_t budget = elapsed;
    // With 50 s passed, units of 30 s and 60 s end up with 0 and 40 s left. After a long absence
    // several units can finish in one call.
    for (size_t j = i; j < builds.size() && budget > 0; ++j) {
      if (builds[j] != builds[i]) continue;
      const int64_t used = std::min(budget, lefts[j]);
      lefts[j] -= used;
      budget -= used;
    }
  }
  for (size_t i = 0; i < builds.size();) {
    if (lefts[i] > 0) {
      ++i;
      continue;
    }
    finished.push_back(builds[i]);
    builds.erase(builds.begin() + static_cast<std::ptrdiff_t>(i));
    lefts.erase(lefts.begin() + static_cast<std::ptrdiff_t>(i));
  }
  lab.setBuildId(builds);
  lab.setLeftTime(lefts);
  for (const int sn : finished) {
    lab.addItemSmlterSn(sn);
    // The oldest unit finished, so its count and that many sns leave the front: counts {2, 3}
    // become {3}, and the first two sns go. From then on TakeOneBack can't return its materials.
    Spent& spent = SpentOf(player, id, sn);
    if (!spent.getItemNum().empty()) {
      const int first = spent.getItemNum()[0];
      std::vector<int> counts(spent.getItemNum().begin() + 1, spent.getItemNum().end());
      // Kept within the list, so a count above the number of sns empties it instead of running
      // past the end.
      std::vector<int> sns(spent.getItemsn().begin() + std::min(first, spent.getItemsn().size()),
                           spent.getItemsn().end());
      spent.setItemNum(counts);
      spent.setItemsn(sns);
    }
    msg::SCCraftAddItem added;
    added.setBuildingId(id);
    added.setItemId(FormulaOf(sn).craftItem);
    added.setItemCount(1);
    added.setFormulaSn(sn);
    player.Send(added);
  }
  if (changed || !finished.empty()) player.Send(TimerOf(player, lab));
}

void AdvanceAll(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    if (!IsAlchemyLab(building)) continue;
    // A lab built since the login is told of once.
    int64_t& told = player.Number(fmt::format("alchemy lab {} told", building.getBuildingId()));
    if (told == 0) {
      told = 1;
      // The last count of a new lab is 0, which would make the whole clock time count as elapsed.
      LastCounted(player, building.getBuildingId()) = player.Now();
      player.Send(SnapshotOf(player, building));
    }
    Advance(player, building);
  }
}

void SendLabs(Player& player) {
  for (const DCommonBuilding& building : City(player).building()) {
    if (!IsAlchemyLab(building)) continue;
    Advance(player, building);
    player.Send(SnapshotOf(player, building));
  }
}

// A production request names no building, so the first lab in the city's order that has the
// formula unlocked takes it.
const DCommonBuilding& LabWith(Player& player, int formula_sn) {
  for (const DCommonBuilding& building : City(player).building()) {
    if (IsAlchemyLab(building) &&
        std::ranges::count(StateOf(player, building).getUnlockIds(), formula_sn) > 0)
      return building;
  }
  throw Refusal("no lab has researched it");
}

void Produce(Player& player, const msg::CSSmlterBuildItem& request, Shortfall shortfall) {
  const ConfCraftFormula& formula = FormulaOf(request.getSmlterSn());
  const DCommonBuilding& building = LabWith(player, formula.sn);
  const int id = building.getBuildingId();
  // Has to come before the unit is queued: otherwise the time since the last count would run off
  // the new unit too.
  Advance(player, building);
  Lab& lab = StateOf(player, building);
  Require(!formula.produceCostItemNum.empty(), "the formula takes no materials");
  // The first number of the row is how many materials one unit takes. The player may pick the same
  // one more than once, as long as each is on the formula's list.
  Require(request.getConsumeSn().size() == formula.produceCostItemNum[0],
          "not the number of materials that it takes");
  // A formula that already runs or waits has its line, so only a new one needs a free line.
  Require(std::ranges::count(lab.getBuildId(), formula.sn) > 0 ||
              std::ranges::count(lab.getItemSmlterSn(), formula.sn) > 0 ||
              LinesInUse(lab) < LinesOf(building),
          "every line is taken");
  GoodsList materials;
  for (const int sn : request.getConsumeSn()) {
    Require(std::ranges::count(formula.produceCostItem, sn) > 0, "not a material of it");
    materials.push_back(Goods::Item(sn));
  }
  player.Charge(materials);
  for (const auto& [resource, amount] :
       {std::pair{formula.produceResource, formula.produceResourceNum},
        std::pair{formula.produceResource2, formula.produceResourceNum2}}) {
    if (resource > 0 && amount > 0) Pay(player, resource, amount, shortfall);
  }
  lab.addBuildId(formula.sn);
  // The table's time is in seconds, at least 1, so 0 is queued as 1000 ms. The formula and its
  // time go to the same position in the two lists.
  lab.addLeftTime(int64_t{std::max(formula.produceCostTime, 1)} * 1000);
  Spent& spent = SpentOf(player, id, formula.sn);
  spent.addItemNum(request.getConsumeSn().size());
  for (const int sn : request.getConsumeSn()) spent.addItemsn(sn);
  player.Send(TimerOf(player, lab));
}

// The last unit queued of the formula leaves, and what it spent comes back.
msg::SCSmlterChangeCount TakeOneBack(Player& player, const msg::CSSmlterChangeCount& request) {
  const DCommonBuilding& building = LabOf(player, request.getBuildingId());
  // Units that finished by now leave the queue first, so they can't be refunded.
  Advance(player, building);
  Lab& lab = StateOf(player, building);
  const int sn = request.getFormulaSn();
  const ConfCraftFormula& formula = FormulaOf(sn);
  std::vector<int> builds(lab.getBuildId().begin(), lab.getBuildId().end());
  std::vector<int64_t> lefts(lab.getLeftTime().begin(), lab.getLeftTime().end());
  const auto last = std::ranges::find(builds.rbegin(), builds.rend(), sn);
  Require(last != builds.rend(), "nothing of it is queued");
  // A reverse iterator's base lies one past its element, hence the 1: in {5, 8, 5, 8} the last 5
  // has its base at 3 and is taken from 2.
  const auto at = std::distance(builds.begin(), last.base()) - 1;
  builds.erase(builds.begin() + at);
  lefts.erase(lefts.begin() + at);
  lab.setBuildId(builds);
  lab.setLeftTime(lefts);
  GoodsList refund;
  Spent& spent = SpentOf(player, building.getBuildingId(), sn);
  if (!spent.getItemNum().empty()) {
    const int count = spent.getItemNum()[spent.getItemNum().size() - 1];
    std::vector<int> sns(spent.getItemsn().begin(), spent.getItemsn().end());
    for (int i = 0; i < count && !sns.empty(); ++i) {
      refund.push_back(Goods::Item(sns.back()));
      sns.pop_back();
    }
    std::vector<int> counts(spent.getItemNum().begin(), spent.getItemNum().end() - 1);
    spent.setItemNum(counts);
    spent.setItemsn(sns);
  }
  for (const auto& [resource, amount] :
       {std::pair{formula.produceResource, formula.produceResourceNum},
        std::pair{formula.produceResource2, formula.produceResourceNum2}}) {
    // The table's full amount comes back, however much of the unit's time has run.
    if (resource > 0 && amount > 0) refund.push_back({Kind::kResource, resource, amount});
  }
  player.Grant(refund);
  player.Send(TimerOf(player, lab));
  msg::SCSmlterChangeCount reply;
  reply.setBuildingId(building.getBuildingId());
  reply.setFormulaSn(sn);
  reply.setCount(static_cast<int>(std::ranges::count(builds, sn)));
  return reply;
}

msg::SCSmelterDrawItem Collect(Player& player, const msg::CSSmelterDrawItem& request) {
  msg::SCSmelterDrawItem reply;
  reply.setSuccess(false);
  reply.setBuildingId(request.getBuildingId());
  reply.setFormulaId(request.getConfId());
  player.IfRefused(reply);
  const DCommonBuilding& building = LabOf(player, request.getBuildingId());
  Advance(player, building);
  Lab& lab = StateOf(player, building);
  const ConfCraftFormula& formula = FormulaOf(request.getConfId());
  std::vector<int> waiting(lab.getItemSmlterSn().begin(), lab.getItemSmlterSn().end());
  // Takes out every waiting unit of the formula at once and gives their number; other formulas
  // keep waiting.
  const auto units = std::erase(waiting, formula.sn);
  Require(units > 0, "nothing of it waits");
  lab.setItemSmlterSn(waiting);
  const int items = SaturateCast<int>(units);
  GoodsList goods{Goods::Item(formula.craftItem, items)};
  reply.addItemId(formula.craftItem);
  reply.addNum(items);
  if (formula.shardID > 0 && formula.shardNum > 0) {
    goods.push_back(Goods::Item(formula.shardID, int64_t{formula.shardNum} * items));
    reply.addItemId(formula.shardID);
    reply.addNum(formula.shardNum * items);
  }
  player.Grant(goods);
  // The boost is priced by the items that were not essence.
  player.Number(fmt::format("alchemy lab drawn {}", formula.sn)) = items;
  reply.setSuccess(true);
  return reply;
}

// Every formula of the lab's class offers its item.
msg::SCSmlterAlkashardsComp Offer() {
  // Combine takes an index into this list, so the order of the table's rows decides what a
  // client's choice means; both requests build it the same way.
  msg::SCSmlterAlkashardsComp offer;
  for (const ConfCraftFormula& formula : ConfCraftFormula::array()) {
    if (formula.buildingClass != static_cast<int>(eBuildingType::AlchemyLab)) continue;
    offer.addItemsn(formula.craftItem);
    offer.addItemNum(1);
  }
  return offer;
}

msg::SCSmlterAlkashardsCompOpt Combine(Player& player,
                                       const msg::CSSmlterAlkashardsCompOpt& request) {
  msg::SCSmlterAlkashardsCompOpt reply;
  reply.setResult(false);
  reply.setItemId(0);
  reply.setItemCount(0);
  player.IfRefused(reply);
  const msg::SCSmlterAlkashardsComp offer = Offer();
  const int index = request.getChooseIndex();
  Require(index >= 0 && index < offer.getItemsn().size(), "no such offer");
  player.Charge({Goods::Item(AlchemyLabItems::kEssence, ConfigExtend::GetInteger("ESSENCE_COST"))});
  player.Grant({Goods::Item(offer.getItemsn()[index], offer.getItemNum()[index])});
  reply.setItemId(offer.getItemsn()[index]);
  reply.setItemCount(offer.getItemNum()[index]);
  reply.setResult(true);
  return reply;
}

msg::SCBuyExtraAlkashards BuyExtra(Player& player, const msg::CSBuyExtraAlkashards& request) {
  msg::SCBuyExtraAlkashards reply;
  reply.setFormulaSnId(request.getFormulaSnId());
  reply.setResult(false);
  player.IfRefused(reply);
  const ConfCraftFormula& formula = FormulaOf(request.getFormulaSnId());
  // Collect overwrites this number, so only the latest collection of the formula can be topped up,
  // and setting it to 0 below makes that possible once.
  int64_t& drawn = player.Number(fmt::format("alchemy lab drawn {}", formula.sn));
  Require(drawn > 0, "nothing was just collected");
  // Both the price and the extra grow with the items drawn: 3 items at a cost of 5 take 15 gems.
  player.Charge({Goods::Gems(formula.ExtraCost * drawn)});
  player.Grant({Goods::Item(formula.shardID > 0 ? formula.shardID : AlchemyLabItems::kEssence,
                            formula.extraShardNum * drawn)});
  drawn = 0;
  reply.setResult(true);
  return reply;
}

}  // namespace

bool IsAlchemyLab(const msg::DCommonBuilding& building) {
  return static_cast<eBuildingType>(building.getTypeId()) == eBuildingType::AlchemyLab;
}

void ResearchAtLab(Player& player, int building_id, int formula_sn, Shortfall shortfall) {
  const DCommonBuilding& building = LabOf(player, building_id);
  const ConfCraftFormula& formula = FormulaOf(formula_sn);
  Advance(player, building);
  Lab& lab = StateOf(player, building);
  Require(formula.buildingClass == building.getTypeId(), "the formula is of another building");
  Require(formula.craftLevel <= RowOf(building).level, "the lab's level is too low");
  // Running out of time doesn't clear the id, so a finished research that isn't drawn yet also
  // blocks the next.
  Require(lab.getResearchId() == 0, "a research runs already");
  Require(std::ranges::count(lab.getUnlockIds(), formula_sn) == 0, "researched already");
  Require(LinesInUse(lab) < LinesOf(building), "every line is taken");
  if (formula.researchResource > 0 && formula.researchCost > 0)
    Pay(player, formula.researchResource, formula.researchCost, shortfall);
  lab.setResearchId(formula_sn);
  // Stored as an end time, unlike a production's time left, so a research needs no counting down.
  lab.setResearchLeftTime(player.Now() + int64_t{std::max(formula.researchCostTime, 1)} * 1000);
  player.Send(TimerOf(player, lab));
}

void FinishLabResearch(Player& player, int building_id) {
  const DCommonBuilding& building = LabOf(player, building_id);
  Lab& lab = StateOf(player, building);
  const ConfCraftFormula& formula = FormulaOf(lab.getResearchId());
  FinishResearchWithGems(player, lab, formula.researchCostTime, formula.researchSkipCost);
  Advance(player, building);
}

msg::SCCraftDrawResearchItem DrawLabResearch(Player& player, int building_id) {
  msg::SCCraftDrawResearchItem reply;
  const DCommonBuilding& building = LabOf(player, building_id);
  Advance(player, building);
  Lab& lab = StateOf(player, building);
  reply.setCraftSn(lab.getResearchId());
  reply.setSuccess(false);
  player.IfRefused(reply);
  Require(lab.getResearchId() > 0 && LeftOf(player, lab.getResearchLeftTime()) == 0,
          "no research is finished");
  // Hands over every building of the city, with a filter for labs and a way to reach each one's
  // state, so the unlock isn't limited to this lab.
  UnlockAtEach(
      player, City(player).building(), lab.getResearchId(),
      [](const DCommonBuilding& each) { return IsAlchemyLab(each); },
      [](Player& p, const DCommonBuilding& b) -> Lab& { return StateOf(p, b); });
  reply.setSuccess(true);
  return reply;
}

// Every unit that runs finishes now, for the gems of what is left.
void FinishLabProduction(Player& player, int building_id) {
  const DCommonBuilding& building = LabOf(player, building_id);
  // Takes off the time already run, so the gems pay only for what is left.
  Advance(player, building);
  Lab& lab = StateOf(player, building);
  Require(!lab.getBuildId().empty(), "nothing is produced");
  int gems = 0;
  for (int i = 0; i < lab.getBuildId().size(); ++i) {
    const ConfCraftFormula& formula = FormulaOf(lab.getBuildId()[i]);
    // GemsToFinish is given an end time, so the time left is added to now. Each unit is priced by
    // itself, also those that have not begun.
    gems += GemsToFinish(player, player.Now() + lab.getLeftTime()[i], formula.produceCostTime,
                         formula.produceSkipCost, 1);
  }
  player.Charge({Goods::Gems(gems)});
  std::vector<int64_t> done(lab.getLeftTime().size(), 0);
  lab.setLeftTime(done);
  // With every time at 0, this moves the units to the waiting list and tells the client, even if
  // no time has passed since the call above.
  Advance(player, building);
}

void ProduceAtLab(Player& player, const std::vector<int64_t>& params, Shortfall shortfall) {
  Require(!params.empty(), "no formula");
  // The first param is the formula and the rest are materials; they become the same request that a
  // client sends, so both ways pass the same checks.
  msg::CSSmlterBuildItem request;
  request.setSmlterSn(SaturateCast<int>(params[0]));
  for (size_t i = 1; i < params.size(); ++i) request.addConsumeSn(SaturateCast<int>(params[i]));
  Produce(player, request, shortfall);
}

void AddAlchemyRules(Rules& rules) {
  rules.OnLogin(SendLabs, Stage::kLast);
  rules.OnTick(AdvanceAll);
  rules.On<msg::CSSmlterBuildItem>(
      [](Player& player, const auto& request) { Produce(player, request, Shortfall::kRefuse); });
  rules.On(TakeOneBack);
  rules.On(Collect);
  rules.On<msg::CSSmlterAlkashardsComp>(
      [](Player& player, const msg::CSSmlterAlkashardsComp&) { return Offer(); });
  rules.On(Combine);
  rules.On(BuyExtra);
}

}  // namespace sandbox
