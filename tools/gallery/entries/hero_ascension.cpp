/*
 * Stages pictures of the windows around a hero's ascension and breakthrough, mostly with a hero
 * made up on the spot. Queen builds her from a sandbox message with the rank, level and finished
 * tasks a picture calls for, and she travels in the window's parameter without being added to the
 * account. What the account itself must hold comes from GiveMaterials, which runs as an entry's
 * Given step before its window opens.
 */
#include "heroes/model/hero_ascension.h"
#include "heroes/model/hero_break_through_model.h"
#include "heroes/params.h"
#include "protocol/hero_growth.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr int kWindow = WindowType::Window_HeroAscended;
constexpr int kQueen = 5101;

constexpr int kBreakThrough = WindowType::Window_HeroBreakThrough;

// Task ids count up from 1, so tasks_done = 1 reports task 1 as finished and the default 0 adds
// none. The skill level is fixed at 3, which the result pictures below rely on.
HeroPtr Queen(int rank, int level, int tasks_done = 0) {
  msg::DHero hero = sandbox::NewHero(kQueen);
  hero.setRank(rank);
  hero.setLevel(level);
  hero.setSkillLevel(3);
  for (int task = 1; task <= tasks_done; ++task) hero.addComBreakTasks(task);
  return HeroData::From(hero);
}

void GiveMaterials(Driver& player) {
  player.Give([](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Item(2001, 20), sandbox::Goods::Item(2011, 5),
                   sandbox::Goods::Item(2002, 5), sandbox::Goods::Item(2201, 3),
                   sandbox::Goods::Food(50000)});
  });
}

void TellOfOpenings(Driver& player, std::initializer_list<int> heroes) {
  msg::SCHeroBreakFuncNotice notice;
  for (const int sn : heroes) notice.addHeroSns(sn);
  // The window opens without a parameter, so the notice goes into the model first. Assigning it
  // whole replaces an earlier one, and a repeated showing doesn't pile up heroes.
  HeroBreakThroughModel::Instance().mSCHeroBreakFuncNotice = notice;
  player.Open(WindowType::Window_HeroBreakThroughNotify);
}

}  // namespace

void AddHeroAscensionEntries(Gallery& gallery) {
  gallery.Window(kWindow, [](Driver& player) { player.Open(kWindow, HeroParam{Queen(2, 40)}); })
      .Given(GiveMaterials);
  gallery.Window(kWindow, [](Driver& player) { player.Open(kWindow, HeroParam{Queen(1, 12)}); })
      .Variant("too-low");
  gallery
      .Window(kBreakThrough,
              [](Driver& player) { player.Open(kBreakThrough, HeroParam{Queen(4, 60, 1)}); })
      .Given(GiveMaterials);
  gallery
      .Window(kBreakThrough,
              [](Driver& player) { player.Open(kBreakThrough, HeroParam{Queen(4, 60)}); })
      .Variant("task-to-do");
  gallery
      .Window(WindowType::Window_HeroAscendedByItem,
              [](Driver& player) {
                player.Open(WindowType::Window_HeroAscendedByItem,
                            HeroAscendedByItemParam{false, Queen(2, 40), FirstAscensionItem()});
              })
      .Given(GiveMaterials);
  gallery.Window(WindowType::Window_HeroAscendResult, [](Driver& player) {
    // Queen's skill level is 3, so the 2 passed here differs from it, while the 3 of the next
    // entry equals it and gives the "same-skill" picture.
    player.Open(WindowType::Window_HeroAscendResult, HeroRankResultParam{Queen(3, 1), 2});
  });
  gallery
      .Window(WindowType::Window_HeroAscendResult,
              [](Driver& player) {
                player.Open(WindowType::Window_HeroAscendResult,
                            HeroRankResultParam{Queen(3, 1), 3});
              })
      .Variant("same-skill");
  gallery.Window(WindowType::Window_HeroBreakThroughResult, [](Driver& player) {
    // Copies the message out before the temporary hero is gone; the changes below then go into a
    // hero of their own.
    msg::DHero hero = *Queen(4, 60, 1)->Dhero;
    hero.setBreakCount(1);
    hero.setPassiveSkillLv(1);
    player.Open(WindowType::Window_HeroBreakThroughResult,
                HeroRankResultParam{HeroData::From(hero), 2});
  });
  gallery.Window(WindowType::Window_HeroBreakThroughNotify,
                 [](Driver& player) { TellOfOpenings(player, {5101, 5201, 5401}); });
}
