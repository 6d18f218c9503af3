/*
 * Checks which quality level is picked for given hardware, and how a player's display flag is
 * stored. The tests write the hardware figures straight into the Device service and the player's
 * id into PlayerFacts, then ask the singletons that read them.
 */
#include <gtest/gtest.h>

#include "core/client_data.h"
#include "core/player_facts.h"
#include "core/quality_setting.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"

namespace {

using enum QualityLv;

TEST(Quality, RatesAndroidHardware) {
  // Several rows sit right at a limit, so moving it by one fails: 1489 MHz is low and 1490 medium,
  // and at 1520 MHz 511 MB of graphics memory is low and 512 medium.
  const struct {
    int mhz, memory, graphics_memory;
    QualityLv level;
  } cases[] = {
      {1489, 4000, 2048, low},    {1490, 4000, 2048, medium}, {1520, 4000, 512, medium},
      {1520, 4000, 511, low},     {1521, 1601, 0, high},      {2600, 1124, 2048, low},
      {2600, 1125, 1023, medium}, {2600, 1600, 1024, high},
  };
  Device& device = Service<Device>();
  device.platform = Platform::Android;
  device.processor_type = "ARM";
  for (const auto& each : cases) {
    device.processor_mhz = each.mhz;
    device.memory_mb = each.memory;
    device.graphics_memory_mb = each.graphics_memory;
    CustomQualitySetting::Instance().AutoSet();
    EXPECT_EQ(CustomQualitySetting::Instance().QualityLevel(), each.level)
        << each.mhz << " " << each.memory << " " << each.graphics_memory;
  }
}

TEST(Quality, ALowDeviceIsRefusedTheHighLevel) {
  Service<Device>().model = "iPad2,4";
  auto& quality = CustomQualitySetting::Instance();
  std::vector<int> loads;
  quality.OnLoadingTaskCnt.Add(&quality, [&](int count) { loads.push_back(count); });
  quality.AutoSet();
  quality.SetQualityLv(high);
  quality.SetQualityLv(medium);
  // Three requests leave two counts, because the refused high level starts no loading.
  EXPECT_EQ(loads, (std::vector{10, 20}));
}

TEST(ClientData, EachPlayerHasTheirOwnEnemyLabelFlag) {
  ClientData& data = ClientData::Instance();
  PlayerFacts::Instance().id = [] { return 7; };
  data.SetBattleHp(true);
  PlayerFacts::Instance().id = [] { return 8; };
  EXPECT_FALSE(data.IsEnemyHpLabel());
  data.SetBattleHp(false);
  // The key ends in the player's id, and the flag is stored as 1 for on and 2 for off.
  EXPECT_EQ(Service<Preferences>().GetInt("EnemyHpLabel7"), 1);
  EXPECT_EQ(Service<Preferences>().GetInt("EnemyHpLabel8"), 2);
}

}  // namespace
