/*
 * Works out the car's load on demand from the last stored amount, its time and its speed, so
 * nothing has to tick between server messages.
 */
#include "mines/model/mine_car.h"

#include <algorithm>

#include "config/tables/conf_building.h"
#include "home/model/home_building_data.h"
#include "home/model/home_model.h"
#include "protocol/mines.pb.h"

int MineCarCapacityOf(const ConfBuilding* furnace) {
  return furnace ? furnace->maxStoredResource1 : kMineCarCapacityWithoutFurnace;
}

int MineCarCapacity() {
  const BuildingRecord furnace =
      HomeModel::Instance().GetMaxLevelBuilding(eBuildingType::ArtifactFurnace);
  return MineCarCapacityOf(furnace ? furnace->config.Get() : nullptr);
}

MineCarState MineCarAt(const msg::DMineCarInfo& car, int64_t nowMs, int capacity) {
  constexpr double kMsPerSecond = 0.001;
  constexpr double kSecondsPerMinute = 60;
  // Speed is per minute and times are milliseconds: 100 stored, speed 30 and 120000 ms gone give
  // 100 + 120000 * 0.001 * 30 / 60 = 160, before the cap.
  const double filled = car.getStoreNum() + static_cast<double>(nowMs - car.getStoreNumTime()) *
                                                kMsPerSecond * car.getSpeed() / kSecondsPerMinute;
  return {.amount = std::min(static_cast<double>(capacity), filled),
          .capacity = capacity,
          .waitMs = car.getNextCollectTime() - nowMs};
}
