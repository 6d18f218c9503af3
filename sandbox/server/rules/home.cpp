/*
 * Runs a player's city, where constructing, upgrading or converting a building is a timed job for
 * one of two builders. Build, Upgrade and Convert first finish jobs whose time is up, then check
 * the request, take the price and call BeginJob, which gives the building and an idle builder the
 * same status. The tick or a payment in gems leads to FinishJob, which frees the builder and
 * applies the result. Placed buildings, parked buildings and builders are kept in the player's
 * state, and a builder finds its building by building id, not by slot.
 */
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/guide.h"

#include <algorithm>
#include <limits>

#include "config/config_extend.h"
#include "config/lookups/home_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_building_default_space.h"
#include "config/tables/conf_convert_building.h"
#include "config/tables/conf_stronghold_limit.h"
#include "engine/base/numeric.h"
#include "home/model/building_types.h"
#include "home/model/home_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/harvest.h"

namespace sandbox {
namespace {

using msg::DCommonBuilding;
using Buildings = msg::SCBackupBuildingInit;

constexpr int kIdle = static_cast<int>(eBuildingState::Idle);
constexpr int kBuilderId = 1;
constexpr int kVipBuilderId = 2;
// StrongholdLevel reads this slot without checking for an empty one, so a city must have a
// stronghold here before anything asks for its level.
constexpr int kStrongholdSlot = 1001;

// Slots and building rows. Hundreds of a row are its kind, the rest its level.
constexpr std::pair<int, int> kStartingCity[] = {
    {kStrongholdSlot, 105},
    {1002, 902},
    {1003, 305},
    {1004, 204},
    {1005, 605},
    {1006, 602},
    {1007, 703},
    {1008, 405},
    {1009, 701},
    {1010, 801},
    {1011, 502},
    {1012, 1001},
};

// Holds buildings that a conversion has taken out of the city, and the target of a conversion
// still under way. It has the same type as City, so the name is what keeps the two apart.
Buildings& Parked(Player& player) { return player.State<Buildings>("parked"); }

// Its leftTime holds the time at which the job ends.
msg::DBuildingWorker& Builder(Player& player) { return player.State<msg::DBuildingWorker>(); }
// The second builder works while the VIP pass runs; its lifeTime holds the end of the pass that
// the client was last told of.
msg::DBuildingWorker& VipBuilder(Player& player) {
  return player.State<msg::DBuildingWorker>("vip builder");
}

// A pass that ends at this very moment no longer counts.
bool VipRuns(Player& player) { return player.Human().getVipExpireTime() > player.Now(); }

// The builder at work on that building, if any.
msg::DBuildingWorker* BuilderOf(Player& player, int building_id) {
  for (msg::DBuildingWorker* builder : {&Builder(player), &VipBuilder(player)}) {
    // The status is tested as well as the id, because a builder whose job was cleared has no
    // building to speak for.
    if (builder->getStatus() != kIdle && builder->getBuildingId() == building_id) return builder;
  }
  return nullptr;
}

// Returns the first building whose getter gives the value, or null. The getter is passed in so
// that one search serves slots, building ids and rows.
DCommonBuilding* FindIn(Buildings& buildings, int (DCommonBuilding::*field)() const, int value) {
  const auto found = std::ranges::find(*buildings.mutable_building(), value, field);
  return found == buildings.building().end() ? nullptr : &*found;
}

DCommonBuilding* OnSlot(Player& player, int slot) {
  return FindIn(City(player), &DCommonBuilding::getId, slot);
}

// Counts buildings of the kind at whatever level and status, so one still under construction uses
// up its place in the limit.
int CountIn(const Buildings& buildings, int kind) {
  return static_cast<int>(
      std::ranges::count(buildings.building(), kind, &DCommonBuilding::getTypeId));
}

int StrongholdLevel(Player& player) { return RowOf(*OnSlot(player, kStrongholdSlot)).level; }

bool IsIdle(const auto& building_or_builder) { return building_or_builder.getStatus() == kIdle; }

// The row must be set first, because the type is then read from it through RowOf. Setting both
// here keeps them in step.
void SetRow(DCommonBuilding& building, int row_sn) {
  building.setConfId(row_sn);
  building.setTypeId(RowOf(building).buildingClass);
}

// A building carries two numbers: getBuildingId is its lasting identity, while getId is the slot
// it stands on and can change.
DCommonBuilding& AddTo(Buildings& buildings, int id, int slot, int row_sn) {
  DCommonBuilding& building = *buildings.add_building();
  building.setBuildingId(id);
  building.setId(slot);
  SetRow(building, row_sn);
  return building;
}

// Accepts only the first-level row of a kind, and only while the count is below the limit. With a
// limit of 4, two placed and one parked leave room for one more; two and two do not.
void RequireRoomFor(Player& player, const ConfBuilding& row, int also_owned = 0) {
  const auto first = HomeModel::GetFirstConfig(static_cast<eBuildingType>(row.buildingClass));
  Require(first.Get() == &row, "a new building starts at its first level");
  Require(CountIn(City(player), row.buildingClass) + also_owned <
              BuildingLimit(StrongholdLevel(player), row.buildingClass),
          "no more of this kind");
}

// A life time other than 0 is what marks the second builder, so it has to survive whenever that
// builder is cleared.
bool IsVip(const msg::DBuildingWorker& builder) { return builder.getLifeTime() != 0; }

// Turns stored end times into the time left that the client expects. A job ending at 50,000 is
// sent at 20,000 as 30,000 ms, and one already past its end as 0. The stored builder is not
// changed.
msg::DBuildingWorker BuilderNow(Player& player, const msg::DBuildingWorker& stored) {
  msg::DBuildingWorker builder = stored;
  builder.setId(IsVip(stored) ? kVipBuilderId : kBuilderId);
  builder.setLeftTime(std::max<int64_t>(builder.getLeftTime() - player.Now(), 0));
  if (IsVip(stored))
    builder.setLeftLifeTime(std::max<int64_t>(stored.getLifeTime() - player.Now(), 0));
  return builder;
}

// A pass bought, lengthened or set tells the client of the second builder within the second.
void TellOfVipBuilder(Player& player) {
  const int64_t pass_ends = player.Human().getVipExpireTime();
  msg::DBuildingWorker& builder = VipBuilder(player);
  // Stays silent without a pass or when this end was already told. A lengthened pass has a new end
  // and so gets through.
  if (pass_ends <= 0 || builder.getLifeTime() == pass_ends) return;
  builder.setLifeTime(pass_ends);
  msg::SCBuildingWorker update;
  update.setWorkers(BuilderNow(player, builder));
  player.Send(update);
}

// The free builder first; the VIP's while the pass runs.
msg::DBuildingWorker& IdleBuilder(Player& player) {
  if (IsIdle(Builder(player))) return Builder(player);
  Require(VipRuns(player), "the builder is busy");
  // Must come before the builder is used: it sets the life time, without which BuilderNow would
  // send this builder under the first one's id.
  TellOfVipBuilder(player);
  Require(IsIdle(VipBuilder(player)), "both builders are busy");
  return VipBuilder(player);
}

// The caller has already checked and charged. The target is the parked building's id for a
// conversion, and 0 for other jobs.
void BeginJob(Player& player, DCommonBuilding& building, eBuildingState job, int seconds,
              int target = 0) {
  msg::DBuildingWorker& builder = IdleBuilder(player);
  // The stock is settled while the building still has its old status.
  SettleStock(player, building);
  building.setStatus(static_cast<int>(job));
  builder.setStatus(static_cast<int>(job));
  builder.setBuildingId(building.getBuildingId());
  builder.setTargetBuildingId(target);
  // Seconds are widened before the multiplication, since a 32-bit product would overflow at about
  // 24 days. A 60 second job ends 60,000 ms from now.
  builder.setLeftTime(player.Now() + int64_t{seconds} * 1000);

  SendSnapshot(player, building);
  msg::SCBuildingWorker update;
  update.setWorkers(BuilderNow(player, builder));
  player.Send(update);
}

// The building and the parked one change places.
void FinishConversion(Player& player, DCommonBuilding& building, int parked_id) {
  // Convert has put the target among the parked buildings before starting the job, so the lookup
  // is used without a check.
  DCommonBuilding& parked = *FindIn(Parked(player), &DCommonBuilding::getBuildingId, parked_id);
  parked.setStatus(kIdle);
  // The newcomer must take over the slot before the swap, or it would enter the city on the slot
  // noted when it was parked.
  parked.setId(building.getId());
  // Swap exchanges the contents, so from here on `building` is the newcomer and `parked` the one
  // that left. If 7 stood in the city and 9 was parked, the update below removes 7 from the city
  // and 9 from the parked ones, and adds each to the other side.
  building.Swap(&parked);
  RestartStock(player, building, player.Now());

  msg::SCBackupBuildingUpdate update;
  update.setAddBackup(parked);
  update.setDel(parked.getBuildingId());
  update.setAdd(building);
  update.setDelBackup(building.getBuildingId());
  player.Send(update);
  SendSnapshot(player, building);
}

void FinishJob(Player& player, msg::DBuildingWorker& builder) {
  // The job is copied because Clear wipes the builder, which frees it. The life time is put back
  // afterwards so that the second builder is still known as such.
  const msg::DBuildingWorker job = builder;
  const bool vip = IsVip(job);
  builder.Clear();
  if (vip) builder.setLifeTime(job.getLifeTime());
  const auto kind = static_cast<eBuildingState>(job.getStatus());
  DCommonBuilding& building = BuildingOf(player, job.getBuildingId());
  // Only an upgrade changes the row. A constructed building has had its row since it was placed.
  if (kind == eBuildingState::Upgrade) SetRow(building, RowOf(building).nextLevelSn);
  building.setStatus(kIdle);
  // Production resumes when the job ended, not when that was noticed: a job ending at 50,000 and
  // found at 50,800 counts from 50,000. If gems cut it short, the present is earlier and is used.
  RestartStock(player, building, std::min(job.getLeftTime(), player.Now()));
  SendSnapshot(player, building);

  msg::SCRemoveBuildingWorker freed;
  freed.add_ids(vip ? kVipBuilderId : kBuilderId);
  player.Send(freed);
  if (kind == eBuildingState::Convert)
    FinishConversion(player, building, job.getTargetBuildingId());
  // After a conversion this is the row of the building that came in, since the swap changed what
  // the reference holds.
  player.Raise("building finished", building.getConfId());
}

void FinishExpiredJobs(Player& player) {
  for (msg::DBuildingWorker* builder : {&Builder(player), &VipBuilder(player)}) {
    if (!IsIdle(*builder) && builder->getLeftTime() <= player.Now()) FinishJob(player, *builder);
  }
}

void OnTick(Player& player) {
  FinishExpiredJobs(player);
  TellOfVipBuilder(player);
}

msg::SCCompleteBuildingWorker FinishWithGems(Player& player,
                                             const msg::CSCompleteBuildingWorker& request) {
  msg::SCCompleteBuildingWorker reply;
  reply.setBuildingId(request.getBuildingId());
  player.IfRefused(reply);
  // A job that has just run out is finished first, so the player is refused below rather than
  // charged for it.
  FinishExpiredJobs(player);
  const DCommonBuilding& building = BuildingOf(player, request.getBuildingId());
  msg::DBuildingWorker* builder = BuilderOf(player, building.getBuildingId());
  Require(!IsIdle(building) && builder, "nothing to finish");
  // The tutorial offers its speed-up for free.
  if (!InFirstTutorial(player)) player.Charge({Goods::Gems(GemsToFinish(player, building))});
  FinishJob(player, *builder);
  reply.setSuccess(true);
  return reply;
}

bool CanMove(const DCommonBuilding& building) {
  using enum eBuildingType;
  const auto kind = static_cast<eBuildingType>(RowOf(building).buildingClass);
  return kind != Stronghold && kind != Watchtower && kind != College;
}

msg::SCBuildingRelocate Relocate(Player& player, const msg::CSBuildingRelocate& request) {
  msg::SCBuildingRelocate reply;
  reply.setFromBuildingId(request.getBuildingId());
  reply.setToBuildingId(request.getTargetBuildingId());
  player.IfRefused(reply);
  DCommonBuilding& from = BuildingOf(player, request.getBuildingId());
  DCommonBuilding& to = BuildingOf(player, request.getTargetBuildingId());
  Require(CanMove(from) && CanMove(to), "one of them cannot move");
  // Only the slots change hands. The building ids stay, so a builder at work on either one still
  // finds it.
  const int from_slot = from.getId();
  from.setId(to.getId());
  to.setId(from_slot);
  reply.setSuccess(true);
  return reply;
}

// It has been producing for a while, so that there is something to collect.
void FoundCity(Player& player) {
  constexpr int64_t kHeadStart = 60 * 60 * 1000;
  for (const auto& [slot, row_sn] : kStartingCity) {
    const DCommonBuilding& building = BuildingOf(player, PlaceBuilding(player, slot, row_sn));
    // PlaceBuilding has just started the stock at the present, so the head start of one hour has
    // to be set after it.
    RestartStock(player, building, player.Now() - kHeadStart);
  }
}

void SendCity(Player& player) {
  msg::SCBuildingInfoStart start;
  start.setHumanId(player.Id());
  player.Send(start);
  for (const DCommonBuilding& building : City(player).building()) SendSnapshot(player, building);
  player.Send(msg::SCBuildingInfoEnd());
  // Before the builder, whose conversion names a parked building.
  player.Send(Parked(player));
  msg::SCBuildingQueue builders;
  *builders.add_workers() = BuilderNow(player, Builder(player));
  // The second builder is listed once a pass has been recorded for it, even if that pass has since
  // run out.
  if (IsVip(VipBuilder(player))) *builders.add_workers() = BuilderNow(player, VipBuilder(player));
  player.Send(builders);
}

}  // namespace

int GemsToFinish(Player& player, const DCommonBuilding& building) {
  const ConfBuilding& row = RowOf(building);
  const msg::DBuildingWorker* at_work = BuilderOf(player, building.getBuildingId());
  // With no builder on this building, the first builder's end time is used.
  const msg::DBuildingWorker& builder = at_work ? *at_work : Builder(player);
  // A conversion has a fixed price from its table row, whatever time is left, and the row is
  // chosen by the kinds of both buildings.
  if (building.getStatus() == static_cast<int>(eBuildingState::Convert)) {
    const int target = builder.getTargetBuildingId();
    const int kind = FindIn(Parked(player), &DCommonBuilding::getBuildingId, target)->getTypeId();
    return HomeModel::GetConfConvertBuilding(static_cast<eBuildingType>(row.buildingClass), kind)
        ->skipCost;
  }
  // Whole seconds from this one to the one in which the job ends, as the client counts them.
  const auto seconds_left =
      SaturateCast<int>(std::max<int64_t>(builder.getLeftTime() / 1000 - player.Now() / 1000, 0));
  // Each time is cut to whole seconds before subtracting: an end at 61,200 and a present of 58,900
  // give 61 - 58 = 3 seconds, though 2.3 remain.
  return HomeBuildingData::SkipPrice(row.skipCost, seconds_left, row.upgradeTime);
}

Buildings& City(Player& player) { return player.State<Buildings>("placed"); }

DCommonBuilding& BuildingOf(Player& player, int building_id) {
  DCommonBuilding* building = FindIn(City(player), &DCommonBuilding::getBuildingId, building_id);
  Require(building, "no such building");
  return *building;
}

// The room is a base capacity plus what each storage of either grade adds, less what the player
// holds. With a base of 1000 and two storages of 500, holding 1800 leaves 200, and holding 2300
// leaves 0 rather than a negative number. Other resources have no limit.
int64_t RoomFor(Player& player, Resource resource) {
  using enum eBuildingType;
  const auto room = [&](const char* base, eBuildingType basic, eBuildingType advanced) {
    int64_t capacity = ConfigExtend::GetInteger(base);
    for (const DCommonBuilding& building : City(player).building()) {
      const auto type = static_cast<eBuildingType>(building.getTypeId());
      if (type == basic || type == advanced) capacity += RowOf(building).maxStoredResource1;
    }
    return std::max<int64_t>(capacity - player.Count(Kind::kResource, resource), 0);
  };
  switch (resource) {
    case kFood: return room("INIT_FOOD_LIMIT", FoodStorage, AdvancedFoodStorage);
    case kIron: return room("INIT_IRON_LIMIT", IronStorage, AdvancedIronStorage);
    case kRecruits: return room("INIT_PEOPLE_LIMIT", House, AdvancedHouse);
    default: return std::numeric_limits<int64_t>::max();
  }
}

// The building's row id must exist in the table, since the result is used without a check. Callers
// check ids that come from a request first.
const ConfBuilding& RowOf(const DCommonBuilding& building) {
  return *ConfBuilding::Get(building.getConfId());
}

// Puts a finished building on the slot with no price, job or limit check. On a taken slot the
// building keeps its id and status, gets the new row, and its stock starts over.
int PlaceBuilding(Player& player, int slot, int row_sn) {
  DCommonBuilding* building = OnSlot(player, slot);
  if (!building) building = &AddTo(City(player), player.NextId(), slot, row_sn);
  SetRow(*building, row_sn);
  RestartStock(player, *building, player.Now());
  SendSnapshot(player, *building);
  return building->getBuildingId();
}

void Build(Player& player, int slot, int row_sn, Shortfall shortfall) {
  // Finishing first frees a builder whose time is up and counts a stronghold level just reached,
  // both of which matter to the checks below.
  FinishExpiredJobs(player);
  const auto space = ConfBuildingDefaultSpace::Get(slot);
  const auto row = ConfBuilding::Get(row_sn);
  Require(space && row, "no such slot or building");
  Require(!OnSlot(player, slot), "the slot is taken");
  Require(space->areaId <= ConfStrongholdLimit::Get(StrongholdLevel(player))->openArea,
          "the area is locked");
  Require(space->spaceType == ConfBuildingClass::Get(row->buildingClass)->build,
          "it does not fit the slot");
  RequireRoomFor(player, *row);
  Pay(player, row->upgradeResource, row->upgradeCost, shortfall);

  // The building joins the city before the work is done, which takes the slot and gives the job an
  // id to refer to.
  DCommonBuilding& building = AddTo(City(player), player.NextId(), slot, row_sn);
  RestartStock(player, building, player.Now());
  BeginJob(player, building, eBuildingState::Construct, row->upgradeTime);
  msg::SCBuyBuildingResult reply;
  reply.setId(slot);
  reply.setBuildingId(building.getBuildingId());
  reply.setSuccess(true);
  player.Reply(reply);
}

void Upgrade(Player& player, int building_id, Shortfall shortfall) {
  FinishExpiredJobs(player);
  DCommonBuilding& building = BuildingOf(player, building_id);
  // The current row holds the price and time of the step to the next level. The building keeps
  // that row until FinishJob moves it on.
  const ConfBuilding& row = RowOf(building);
  Require(ConfBuilding::Get(row.nextLevelSn), "it is at its top level");
  Require(row.holdlLevel <= StrongholdLevel(player), "the stronghold is too low");
  Pay(player, row.upgradeResource, row.upgradeCost, shortfall);

  BeginJob(player, building, eBuildingState::Upgrade, row.upgradeTime);
  msg::SCUpgradeBuildingResult reply;
  reply.setBuildingId(building_id);
  reply.setSuccess(true);
  player.Reply(reply);
}

// Converts into a parked building if one is found, and otherwise creates a new one among the
// parked. Either way the old building keeps its place until the job ends.
void Convert(Player& player, int building_id, int row_sn, std::optional<int> parked_id,
             Shortfall shortfall) {
  FinishExpiredJobs(player);
  DCommonBuilding& building = BuildingOf(player, building_id);
  const auto row = ConfBuilding::Get(row_sn);
  Require(row, "no such building row");
  const auto rule = HomeModel::GetConfConvertBuilding(
      static_cast<eBuildingType>(building.getTypeId()), row->buildingClass);
  Require(rule && RowOf(building).level >= rule->convertNeedLevel &&
              StrongholdLevel(player) >= rule->showNeedCastlLevel,
          "the conversion is not open");

  // With an id, only that parked building will do; without one, any parked building of the wanted
  // row is taken.
  DCommonBuilding* target =
      parked_id ? FindIn(Parked(player), &DCommonBuilding::getBuildingId, *parked_id)
                : FindIn(Parked(player), &DCommonBuilding::getConfId, row_sn);
  const bool comes_back = target != nullptr;
  if (comes_back) {
    Require(target->getConfId() == row_sn, "the parked building is another");
    Pay(player, rule->convertResource2, rule->convertCost2, shortfall);
  } else {
    // A new building is made only when no id, or 0, was given and the rule has rank 1. An unknown
    // id is refused.
    Require(parked_id.value_or(0) == 0 && rule->buildingRank == 1, "no such parked building");
    // Parked buildings of the kind count towards the limit too, since they can come back to the
    // city.
    RequireRoomFor(player, *row, CountIn(Parked(player), row->buildingClass));
    Pay(player, rule->convertResource, rule->convertCost, shortfall);
    target = &AddTo(Parked(player), player.NextId(), building.getId(), row_sn);
  }
  target->setStatus(static_cast<int>(eBuildingState::Convert));
  msg::SCBackupBuildingUpdate update;
  // The client hears of the target before BeginJob sends a builder that names it.
  update.setModBackup(*target);
  player.Send(update);

  BeginJob(player, building, eBuildingState::Convert,
           comes_back ? rule->convertTime2 : rule->convertTime, target->getBuildingId());
  msg::SCConvertBuildingResult reply;
  reply.setBuildingId(building_id);
  reply.setConvertConfId(row_sn);
  player.Reply(reply);
}

// Requests from the client refuse a shortfall; the choice is a parameter so that other callers can
// pass a different one.
void AddHomeRules(Rules& rules) {
  rules.OnNewAccount(FoundCity);
  // Early, since what other features may do depends on the stronghold.
  rules.OnLogin(SendCity, Stage::kCollections);
  rules.OnTick(OnTick);
  rules.On(FinishWithGems);
  rules.On(Relocate);
  rules.On<msg::CSBuyBuilding>([](Player& player, const auto& request) {
    player.IfRefused(msg::SCBuyBuildingResult());
    Build(player, request.getId(), request.getConfId(), Shortfall::kRefuse);
  });
  rules.On<msg::CSUpgradeBuilding>([](Player& player, const auto& request) {
    player.IfRefused(msg::SCUpgradeBuildingResult());
    Upgrade(player, request.getBuildingId(), Shortfall::kRefuse);
  });
  rules.On<msg::CSConvertBuilding>([](Player& player, const auto& request) {
    msg::SCConvertBuildingResult refused;
    refused.setRet(1);
    player.IfRefused(refused);
    Convert(player, request.getBuildingId(), request.getConvertConfId(),
            request.getTargetBuildingId(), Shortfall::kRefuse);
  });
}

// Raises the stronghold straight to the level that the artifacts ask for, without price or job,
// and sends nothing to the client.
void OpenSampleArtifacts(Player& player) {
  auto& city = *City(player).mutable_building();
  const auto stronghold = std::ranges::find(city, static_cast<int>(eBuildingType::Stronghold),
                                            &msg::DCommonBuilding::getTypeId);
  Require(stronghold != city.end(), "the city has no stronghold");
  const int level = ConfigExtend::GetInteger("ARTIFACT_NEED_CASTLE_LEVEL");
  const auto row = ConfBuilding::FindFirst([&](const ConfBuilding& each) {
    return each.buildingClass == static_cast<int>(eBuildingType::Stronghold) && each.level == level;
  });
  Require(row, "no stronghold row opens the artifacts");
  // The type needs no update here, because the new row was chosen from the same building class.
  stronghold->setConfId(row->sn);
}

}  // namespace sandbox
