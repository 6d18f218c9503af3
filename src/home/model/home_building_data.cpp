/*
 * Fills a building's record from server messages and table rows, and works out its stock, balloon
 * and skip price on demand. The stock is not ticked: CurrentCollect projects it from the amount
 * and time that SetResource stored, and the harvest and fullness checks build on that. Figures
 * that need the table row fall back to 0 or an empty string while config is null.
 */
#include "home/model/home_building_data.h"

#include <algorithm>

#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_convert_building.h"
#include "core/language_manager.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "player/model/player_info_model.h"
#include "protocol/buildings.pb.h"
#include "script/hot_fix.h"

namespace {

using enum eBuildingType;

constexpr float kSecondsPerHour = 3600;

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// 0 of a capacity that the table leaves out.
float Share(int amount, int capacity) {
  // The cast to float comes before the division, which would otherwise drop the fraction.
  return capacity > 0 ? static_cast<float>(amount) / static_cast<float>(capacity) : 0;
}

}  // namespace

Harvest Harvest::Of(eHarvestType type, int amount, int buildingId, int capacity) {
  HOTFIX_RETURN(nullptr, type, amount, buildingId, capacity);
  constexpr int kFewestIcons = 5;
  // Stock runs on past the capacity while nobody collects.
  constexpr float kMostMoreIcons = 25;
  // A full store gives 5 more icons, 10 in all. Stock at six times the capacity would give 30 more
  // but is held to 25, so at most 30 fly. With no capacity it stays at 5.
  const float more = std::min(Share(amount, capacity) * kFewestIcons, kMostMoreIcons);
  return {type, amount, buildingId, kFewestIcons + SaturateCast<int>(more)};
}

void HomeBuildingData::SetBuilding(const msg::DCommonBuilding& building) {
  HOTFIX(this, building);
  gridId = building.getId();
  buildingId = building.getBuildingId();
  State = static_cast<eBuildingState>(building.getStatus());
  config = ConfBuilding::Get(building.getConfId());
  // With an unknown row, the ids, state and config have already changed, but the type, level and
  // class keep their former values.
  if (!config) return;
  buildingType = static_cast<eBuildingType>(config->buildingClass);
  level = config->level;
  confBuildingClass = ConfBuildingClass::Get(config->buildingClass);
}

void HomeBuildingData::SetResource(int collect) {
  HOTFIX(this, collect);
  // The amount and its time must change together, since CurrentCollect adds what was produced
  // after resReapTime to this amount.
  collected = collect;
  resReapTime = Now();
}

void HomeBuildingData::SetClickReapTime() {
  HOTFIX(this);
  resClickReapTime = Now();
}

std::string HomeBuildingData::name() const {
  HOTFIX_RETURN(this);
  return config ? Tr(config->name) : "";
}

std::string HomeBuildingData::icon() const {
  HOTFIX_RETURN(this);
  return config ? config->buildingIcon : "";
}

int HomeBuildingData::buildingClass() const {
  HOTFIX_RETURN(this);
  return config ? config->buildingClass : 0;
}

bool HomeBuildingData::IsRelocate() const {
  HOTFIX_RETURN(this);
  return buildingType != Stronghold && buildingType != Watchtower && buildingType != College;
}

bool HomeBuildingData::IsResBuilding() const {
  HOTFIX_RETURN(this);
  // The watchtower has a harvest type too, so it has to be excluded by name.
  return HarvestOf(buildingType) != eHarvestType::None && buildingType != Watchtower;
}

int HomeBuildingData::JumpCDGem() const {
  HOTFIX_RETURN(this);
  // Stays 1 for an idle building, a missing row or a conversion whose rule is not found.
  int base = 1;
  if (State == eBuildingState::Convert) {
    const auto rule = HomeModel::Instance().RunningConversion(*this, targetBuildingId);
    // A conversion costs the rule's full price, however little time is left; other work is priced
    // by its share of time left.
    if (rule) return rule->skipCost;
  } else if (IsBusy() && config) {
    base = config->skipCost;
  }
  return SkipPrice(base, SaturateCast<int>(int64_t{timerEndTime} - Now()), timerTotalTime);
}

int HomeBuildingData::CurrentCollect() const {
  HOTFIX_RETURN(this);
  if (!config) return 0;
  // The advanced house produces the row's second resource, and MaxStoredResource makes the same
  // choice.
  const int rate =
      buildingType == AdvancedHouse ? config->resource2PerHour : config->resource1PerHour;
  // At 1800 an hour, 120 seconds add 60 to the collected amount. The product is taken in 64 bits,
  // so a long absence doesn't overflow it.
  const auto produced = static_cast<float>((int64_t{Now()} - resReapTime) * rate) / kSecondsPerHour;
  return SaturateCast<int>(int64_t{collected} + SaturateCast<int>(produced));
}

int HomeBuildingData::MaxStoredResource() const {
  HOTFIX_RETURN(this);
  if (!config) return 0;
  return buildingType == AdvancedHouse ? config->maxStoredResource2 : config->maxStoredResource1;
}

bool HomeBuildingData::IsHarvest() const {
  HOTFIX_RETURN(this);
  constexpr int kQuietSeconds = 20;
  constexpr float kWorthwhileShare = 0.1F;
  if (IsBusy()) return false;
  // Here any stock will do, with neither the wait after a click nor the minimum share.
  if (buildingType == AdvancedHouse) return CurrentCollect() > 0;
  // The balloon stays away through the 20th second after a click. With a capacity of 1000 it then
  // needs a stock of 100; with a capacity of 0 it is never due.
  return int64_t{Now()} - resClickReapTime > kQuietSeconds &&
         Share(CurrentCollect(), MaxStoredResource()) >= kWorthwhileShare;
}

float HomeBuildingData::ResourceFullRemainTime() const {
  HOTFIX_RETURN(this);
  if (!config) return 0;
  const int room = SaturateCast<int>(int64_t{MaxStoredResource()} - CurrentCollect());
  return SecondsToProduce(room, config->resource1PerHour);
}

bool HomeBuildingData::IsNearlyFull(int stock, int capacity) {
  HOTFIX_RETURN(nullptr, stock, capacity);
  // Counts as full from 99 percent, so 990 of 1000 is enough. A capacity of 0 is never full.
  return Share(stock, capacity) >= 0.99F;
}

float HomeBuildingData::SecondsToProduce(int amount, int per_hour) {
  HOTFIX_RETURN(nullptr, amount, per_hour);
  // Without production there is no time to give, and the division below would be by zero.
  // Otherwise 100 units at 1800 an hour take 200 seconds.
  if (per_hour <= 0) return 0;
  return static_cast<float>(amount) / (static_cast<float>(per_hour) / kSecondsPerHour);
}

int HomeBuildingData::SkipPrice(int base, int seconds_left, int total_seconds) {
  HOTFIX_RETURN(nullptr, base, seconds_left, total_seconds);
  // A base of 50 with 150 of 600 seconds left gives 12.5, rounded up to 13. Work that is overdue
  // or has no total still costs 1.
  return std::max(CeilToInt(static_cast<float>(base) * Share(seconds_left, total_seconds)), 1);
}

bool HomeBuildingData::IsShowCollectBtn() const {
  HOTFIX_RETURN(this);
  return !IsBusy() && CurrentCollect() > 0;
}

bool HomeBuildingData::IsResFull() const {
  HOTFIX_RETURN(this);
  return !IsBusy() && IsNearlyFull(CurrentCollect(), MaxStoredResource());
}
