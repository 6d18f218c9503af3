// One frame of a fling through the hero list with 2,000 heroes, against the same with 50.

#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "config/tables/conf_hero.h"
#include "engine/engine.h"
#include "engine/system/app_folders.h"
#include "heroes/model/hero_model.h"
#include "sandbox/server/units.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr float kSpeed = 6000;
// The fling turns round at this row, short of the last hero of the shorter list.
constexpr int kLastRow = 4;

void FillRoster(Driver& player, int count) {
  player.Give([count](sandbox::Player& account) {
    const auto& kinds = ConfHero::array();
    for (int i = HeroModel::Instance().Length(); i < count; ++i) {
      sandbox::Heroes::Add(account, sandbox::NewHero(kinds[i % kinds.size()].sn));
    }
  });
}

void HeroListFling(benchmark::State& state, int heroes) {
  const TempDir data;
  Service<AppFolders>().SetData(data.Path());
  {
    Driver player;
    player.LogIn();
    FillRoster(player, heroes);
    player.Open(WindowType::WINDOW_HEROLIST);
    const auto list = player.Find<ScrollViewLoop>("scrollViewLoop_HeroLoopList");
    float speed = kSpeed;
    for (auto _ : state) {
      if (list->UpIndex() >= kLastRow) speed = -kSpeed;
      if (list->UpIndex() == 0) speed = kSpeed;
      list->SetVelocity({0, speed});
      Service<Engine>().Step(Driver::kFrame);
    }
  }
  ShutDownServices();
}

BENCHMARK_CAPTURE(HeroListFling, baseline, 50)->Iterations(3000);
BENCHMARK_CAPTURE(HeroListFling, two_thousand_heroes, 2000)->Iterations(3000);
[[maybe_unused]] const int kManyHeroesLimit = RatioLimit("HeroListFling/two_thousand_heroes", 1.2);

}  // namespace
