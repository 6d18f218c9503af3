// A fling through the whole hero list with 2,000 heroes, drawn in every frame, against the same
// with a full bag. The fling turns round at either end of the list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "bench/figures.h"
#include "config/tables/conf_hero.h"
#include "engine/engine.h"
#include "engine/system/app_folders.h"
#include "heroes/model/hero_model.h"
#include "player/model/player_model.h"
#include "sandbox/server/units.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr float kSpeed = 20000;
// The fling turns at either end of the list: where it has reached or passed the end it was flung
// towards, or where it stops moving. A list held against its end by the fling would barely move,
// and its frames would cost next to nothing to draw.
constexpr float kStill = 1e-6F;

// The list shows a slot for each place in the bag, and an empty slot draws far less than a hero's
// card: a roster smaller than the bag would be flung over empty slots for much of the way. The
// shorter list fills its bag, as the longer one does.
constexpr int kFullBag = 0;

bool AtTheEnd(float fraction, float speed) { return speed > 0 ? fraction <= 0 : fraction >= 1; }

void FillRoster(Driver& player, int count) {
  player.Give([count](sandbox::Player& account) {
    const auto& kinds = ConfHero::array();
    // Kinds are taken evenly from all of them, so that both rosters hold the same mix of stars.
    for (int i = HeroModel::Instance().Length(); i < count; ++i) {
      const size_t kind = static_cast<size_t>(i) * kinds.size() / static_cast<size_t>(count);
      sandbox::Heroes::Add(account, sandbox::NewHero(kinds[kind].sn));
    }
  });
}

void HeroListFling(benchmark::State& state, int heroes) {
  const TempDir data;
  Service<AppFolders>().SetData(data.Path());
  {
    Driver player;
    player.LogIn();
    if (heroes == kFullBag) heroes = PlayerModel::Instance().MaxHeroBagNum();
    FillRoster(player, heroes);
    player.Open(WindowType::WINDOW_HEROLIST);
    const auto list = player.Find<ScrollViewLoop>("scrollViewLoop_HeroLoopList");
    float speed = kSpeed;
    float last = -1;
    int deepest_row = 0;
    int turns = 0;
    Engine& engine = Service<Engine>();
    for (auto _ : state) {
      const float at = list->Fraction(kVertical);
      const bool still = std::abs(at - std::exchange(last, at)) < kStill;
      if (still || AtTheEnd(at, speed)) speed = -speed, ++turns;
      list->SetVelocity({0, speed});
      engine.RunFrame(Driver::kFrame);
      deepest_row = std::max(deepest_row, list->UpIndex());
    }
    state.counters["heroes"] = heroes;
    state.counters["deepest_row"] = deepest_row;
    state.counters["turns"] = turns;
  }
  ShutDownServices();
}

BENCHMARK_CAPTURE(HeroListFling, baseline, kFullBag)->Iterations(1500);
BENCHMARK_CAPTURE(HeroListFling, two_thousand_heroes, 2000)->Iterations(1500);
[[maybe_unused]] const int kManyHeroesLimit = RatioLimit("HeroListFling/two_thousand_heroes", 1.2);

}  // namespace
