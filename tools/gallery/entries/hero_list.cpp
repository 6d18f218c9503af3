#include "config/tables/conf_hero.h"
#include "heroes/params.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"

namespace {

// One hero of every kind, the finest of them ascended and evolved.
void GiveEveryHero(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const ConfHero& row : ConfHero::array()) {
      msg::DHero hero = sandbox::NewHero(row.sn);
      if (row.star == 5) {
        hero.setRank(row.maxTitle - row.relation % 2);
        hero.setLevel(45);
        hero.setGrade(row.relation);
      }
      sandbox::Heroes::Add(account, hero);
    }
  });
}

}  // namespace

void AddHeroListEntries(Gallery& gallery) {
  constexpr int kList = WindowType::WINDOW_HEROLIST;
  gallery.Window(kList);
  gallery.Window(kList).Given(GiveEveryHero).Variant("full");
  gallery
      .Window(kList,
              [](Driver& player) {
                player.Open(kList, HeroListParam{OnClickHeroType::ShowTalent});
                player.Click("gameButton_SortSelect");
              })
      .Variant("sort");
  gallery.Window(WindowType::Window_ExtenHeroBag, [](Driver& player) {
    player.Open(WindowType::Window_ExtenHeroBag, ExtenHeroBagParam{100, 115});
  });
}
