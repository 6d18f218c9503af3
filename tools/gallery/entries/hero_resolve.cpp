/*
 * Registers the window for resolving heroes, once untouched and once with two heroes chosen, both
 * with four extra heroes given to the account.
 */
#include "heroes/params.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"

namespace {

// Four-star heroes fresh from a summon, ready to resolve.
void GiveResolvable(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int sn : {4101, 4201, 4301, 4401})
      sandbox::Heroes::Add(account, sandbox::NewHero(sn));
  });
}

}  // namespace

void AddHeroResolveEntries(Gallery& gallery) {
  constexpr int kResolve = WindowType::Window_HeroBreakUp;
  gallery.Window(kResolve, [](Driver& player) { player.Open(kResolve); }).Given(GiveResolvable);
  gallery
      .Window(kResolve,
              [](Driver& player) {
                player.Open(kResolve);
                // Fetched after Open, since the cards belong to the open window. The first two are
                // tapped, so at() needs at least two in the list.
                const auto cards = player.Find("scrollViewLoop_HeroLoopList/Content")->Children();
                player.Click(cards.at(0));
                player.Click(cards.at(1));
              })
      .Given(GiveResolvable)
      .Variant("chosen");
}
