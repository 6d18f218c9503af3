/*
 * Works out what the watchtower holds at any moment from the last amounts the server sent, the
 * hourly rate and the time since. The server's messages store amounts and times; nothing ticks in
 * between. Every query of stock, rate or fullness goes through Food or Iron, which look up the
 * tower's config row and hand it to Project. The tower's record itself stays in HomeModel, so it
 * must be stored there before this model can answer.
 */
#include "home/model/watchtower_model.h"

#include <algorithm>

#include "config/config_extend.h"
#include "config/lookups/home_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_outposts_add.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "core/switch_constants.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "platform/ads/ad_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"

namespace {

// In seconds, to match next_collect_time_. The stock is reckoned in milliseconds and reads the
// other clock directly.
int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// Null without a tower, which Food and Iron turn into a Store of zeros.
Ptr<const ConfBuilding> RowOf(const BuildingRecord& tower) {
  return tower ? tower->config : nullptr;
}

// The fallback sets the type that is parsed: 3600 reads a whole number, 2.0F a fraction. Text that
// doesn't parse as that type gives the fallback.
template <class T>
T ConstantOr(std::string_view key, T fallback) {
  return ParseNumber<T>(ConfigExtend::GetString(key)).value_or(fallback);
}

}  // namespace

BuildingRecord WatchtowerModel::WatchtowerBuildingData() const {
  HOTFIX_RETURN(this);
  return HomeModel::Instance().GetBuildingByBId(building_id_);
}

// Any state other than Construct passes, so this does not tell whether the tower is busy;
// IsGathering does.
bool WatchtowerModel::WatchtowerValid() const {
  HOTFIX_RETURN(this);
  const BuildingRecord tower = WatchtowerBuildingData();
  return tower && tower->State != eBuildingState::Construct;
}

// The ids form a set, so reporting a level twice counts it once. Unknown ids and levels of other
// types are dropped.
void WatchtowerModel::SetCompleteOutposts(int levelId) {
  HOTFIX(this, levelId);
  constexpr int kOutpostLevelType = 4;
  const auto level = ConfLevelInfo::Get(levelId);
  if (level && level->type == kOutpostLevelType) outposts_.insert(levelId);
}

// The row is found by the number of outposts, not by a level's id, and its value is a percentage:
// 15 gives 1.15. Without a row the factor is 1. Project doesn't use this float but calls
// WithOutpostBonus.
float WatchtowerModel::OutpostsAdd() const {
  HOTFIX_RETURN(this);
  const auto bonus = ConfOutpostsAdd::Get(CompleteOutpostsCount());
  return bonus ? 1 + static_cast<float>(bonus->star1MaxLevel) * 0.01F : 1;
}

// Both stores must be nearly full; one alone is not enough. A tower that isn't gathering reads
// false even with full stores.
bool WatchtowerModel::IsResFull() const {
  HOTFIX_RETURN(this);
  const auto is_full = [](const Store& store) {
    return HomeBuildingData::IsNearlyFull(store.stock, store.capacity);
  };
  return IsGathering() && is_full(Food()) && is_full(Iron());
}

// The slower store decides: with food full in 600 seconds and iron in 900, the result is 900. A
// tower that isn't gathering gives 0.
float WatchtowerModel::ResourceFullRemainTime() const {
  HOTFIX_RETURN(this);
  const auto until_full = [](const Store& store) {
    return HomeBuildingData::SecondsToProduce(store.capacity - store.stock, store.per_hour);
  };
  return IsGathering() ? std::max(until_full(Food()), until_full(Iron())) : 0;
}

int WatchtowerModel::harvestIntervalTime() {
  HOTFIX_RETURN(nullptr);
  return ConstantOr("WATCHTOWER_COLLECT_RES_TIME", 3600);
}

// The exact second counts as ready. Only the time is looked at, not the tower, so the 0 that Clear
// leaves reads as ready too.
bool WatchtowerModel::IsHarvest() const {
  HOTFIX_RETURN(this);
  return next_collect_time_ <= Now();
}

bool WatchtowerModel::IsAdOffered() {
  HOTFIX_RETURN(nullptr);
  const ApplicationModel& application = ApplicationModel::Instance();
  // The switch closes the offer, so "0" means that it is open, and any other text shuts it.
  return application.GetSwitch(SwitchConstants::AD_WATCHTOWER_RES_FUNC_CLOSE) == "0" &&
         application.isAdAbTestSeeAd &&
         // Only the day's last allowed video ends the offer; a count the server lets run past
         // the limit does not.
         AdModel::Instance().UseCount(AdType::WatchTower) !=
             ConstantOr("AD_WATCHTOWER_RBDAILYLIMIT", 10);
}

float WatchtowerModel::AdBonus() {
  HOTFIX_RETURN(nullptr);
  return ConstantOr("AD_WATCHTOWER_RES_BONUS", 2.0F);
}

// The bonus multiplies the whole stock and the limit cuts the result. With the fallback values
// 30000 food gives 60000, while 50000 would give 100000 and is cut to 90000. Any type other than
// Food takes the iron limit.
int WatchtowerModel::AdYield(eHarvestType type, int gathered) {
  HOTFIX_RETURN(nullptr, type, gathered);
  const int limit = type == eHarvestType::Food ? ConstantOr("AD_WATCHTOWER_RES_LIMIT_FOOD", 90000)
                                               : ConstantOr("AD_WATCHTOWER_RES_LIMIT_IRON", 45000);
  return std::min(limit, FloorToInt(AdBonus() * static_cast<float>(gathered)));
}

// With a yield of 60000 and room for 25000 it pays 25000. A player above the maximum has negative
// room, which the outer max turns into 0. The cast can't overflow, since the result never exceeds
// AdYield's int.
int WatchtowerModel::AdPayout(eHarvestType type, int gathered) {
  HOTFIX_RETURN(nullptr, type, gathered);
  const PlayerModel& player = PlayerModel::Instance();
  const int64_t room = type == eHarvestType::Food ? player.Max_Food() - player.Food()
                                                  : player.Max_Mineral() - player.Mineral();
  return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(room, AdYield(type, gathered))));
}

// Needs a message that has its building record.
void WatchtowerModel::SCBuildingWatchTower(const msg::SCBuildingWatchTower& tower) {
  HOTFIX(this, tower);
  building_id_ = tower.getBuilding()->getBuildingId();
  last_collect_time_ = tower.getLastCollectTime();
  // The server's time is in milliseconds and this field in seconds: a last collection at 7200000
  // gives 7200 + 3600 = 10800 with the fallback interval. This is the player's own collection, a
  // different time from the one the stock is counted from.
  next_collect_time_ =
      SaturateCast<int>(harvestIntervalTime() + tower.getLastPlayerCollectTime() / 1000);
  collect_food_ = tower.getCollectFood();
  collect_iron_ = tower.getCollectIron();
}

// A positive amount is a harvest and is announced; otherwise only the remainder is taken over. The
// notifications go out before the fields change, so a listener that asks for the stock still gets
// the one before the harvest. next_collect_time_ stays as it is until the next snapshot.
void WatchtowerModel::SCBuildingCurrencyChanged(const msg::SCBuildingCurrencyChanged& change) {
  HOTFIX(this, change);
  const auto type = static_cast<eHarvestType>(change.getCurrencyId());
  if (change.getAmount() > 0) {
    const int capacity = (type == eHarvestType::Food ? Food() : Iron()).capacity;
    Notify(ApplicationCMD::RemoveRefreshTokenNotify);
    Notify(ApplicationCMD::HARVEST_RES,
           Harvest::Of(type, SaturateCast<int>(change.getAmount()), building_id_, capacity));
  }
  if (type == eHarvestType::Food) collect_food_ = SaturateCast<int>(change.getRemain());
  if (type == eHarvestType::Iron) collect_iron_ = SaturateCast<int>(change.getRemain());
  last_collect_time_ = PlayerInfoModel::Instance().CurrentTimestampMiSecond();
}

// Forgets the outposts too, so the passed levels must be reported again before the bonus returns.
void WatchtowerModel::Clear() {
  HOTFIX(this);
  building_id_ = collect_food_ = collect_iron_ = next_collect_time_ = 0;
  last_collect_time_ = 0;
  outposts_.clear();
}

// In the config row resource 1 is food and resource 2 is iron. The Store is computed anew on each
// call, so two calls can differ as time passes.
WatchtowerModel::Store WatchtowerModel::Food() const {
  HOTFIX_RETURN(this);
  const auto row = RowOf(WatchtowerBuildingData());
  return row ? Project(collect_food_, row->resource1PerHour, row->maxStoredResource1) : Store();
}

WatchtowerModel::Store WatchtowerModel::Iron() const {
  HOTFIX_RETURN(this);
  const auto row = RowOf(WatchtowerBuildingData());
  return row ? Project(collect_iron_, row->resource2PerHour, row->maxStoredResource2) : Store();
}

// For 3600 per hour, 100 stored and a capacity of 1000, ten minutes add 600 and give 700. After an
// hour the time is cut to 900001 ms, which adds 900 and gives the full 1000.
WatchtowerModel::Store WatchtowerModel::Project(int stored, int base_rate, int capacity) const {
  HOTFIX_RETURN(this, stored, base_rate, capacity);
  const int per_hour = WithOutpostBonus(base_rate, CompleteOutpostsCount());
  // In whole numbers, as the server counts, so that the shown stock is the one collected.
  constexpr int64_t kHour = 60 * 60 * 1000;
  // A clock that is behind the stored time counts as no time passed, so the stock can't shrink.
  const int64_t elapsed = std::max<int64_t>(
      SaturateSubtract<int64_t>(PlayerInfoModel::Instance().CurrentTimestampMiSecond(),
                                last_collect_time_),
      0);
  int64_t gained = 0;
  if (per_hour > 0) {
    // Past the time that fills the store more time adds nothing, and the product stays in range.
    const int64_t room = std::max<int64_t>(int64_t{capacity} - stored, 0);
    // The extra millisecond makes up for the division's rounding. With 7 per hour and room for 1,
    // 514285 ms would yield 0, but 514286 ms yields 1, so the store can really fill. The guard on
    // per_hour also keeps the divisor from being 0.
    gained = std::min(elapsed, room * kHour / per_hour + 1) * per_hour / kHour;
  }
  // A stored amount above the capacity is shown cut to the capacity. The inner max keeps the upper
  // bound from falling below 0, since std::clamp is undefined when its bounds are reversed.
  const int64_t stock = int64_t{stored} + gained;
  return {per_hour, static_cast<int>(std::clamp<int64_t>(stock, 0, std::max(capacity, 0))),
          capacity};
}

// Asked by the two fullness queries only. Project goes by elapsed time alone.
bool WatchtowerModel::IsGathering() const {
  HOTFIX_RETURN(this);
  const BuildingRecord tower = WatchtowerBuildingData();
  return tower && !tower->IsBusy();
}

int WatchtowerModel::FoodPerHour() const {
  HOTFIX_RETURN(this);
  return Food().per_hour;
}

int WatchtowerModel::IronPerHour() const {
  HOTFIX_RETURN(this);
  return Iron().per_hour;
}

int WatchtowerModel::CurrentCollectFood() const {
  HOTFIX_RETURN(this);
  return Food().stock;
}

int WatchtowerModel::CurrentCollectIron() const {
  HOTFIX_RETURN(this);
  return Iron().stock;
}
