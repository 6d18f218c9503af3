/*
 * Registers the windows of hero inheritance: the preview, the choice of heir and source, the
 * animation and the result. The heroes come from the hero model, looked up by kind and rank when
 * the steps run, so the account must already hold them. The broken source is the exception: it is
 * given to the account first and then found by its break count. The result window is opened
 * without a parameter, after its data has been put into the inheritance model.
 */
#include "config/tables/conf_hero.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/params.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr int kShow = WindowType::Window_HeroInheritanceShow;
constexpr int kInherit = WindowType::Window_HeroInheritance;
constexpr int kHeir = 5301;
constexpr int kSource = 5311;

// The heir of the starting heroes, and the strong one of the two that may give to it.
HeroPtr Stored(int sn, int rank) {
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ConfHero && hero->ConfHero->sn == sn && hero->Dhero->getRank() == rank) return hero;
  }
  return nullptr;
}

void GiveABrokenSource(Driver& player) {
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kSource);
    hero.setRank(4);
    hero.setLevel(60);
    // This is the mark that BrokenSource looks for. Kind and rank alone would not do, as the other
    // source looked up here is also of kind kSource and rank 4.
    hero.setBreakCount(1);
    hero.setBreakHeroLevel(3);
    hero.setPassiveSkillLv(2);
    hero.setSkillLevel(8);
    hero.setIsNew(false);
    sandbox::Heroes::Add(account, hero);
  });
}

HeroPtr BrokenSource() {
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ConfHero->sn == kSource && hero->Dhero->getBreakCount() > 0) return hero;
  }
  return nullptr;
}

GalleryEntry::Steps Preview(bool choose) {
  return [=](Driver& player) {
    // The source is left null, so the window opens with an heir alone; choose then taps the first
    // hero of the list.
    player.Open(
        kShow, HeroInheritanceShowParam{Stored(kHeir, 4), nullptr, OpenHeroInfoType::FromHeroList});
    if (choose) player.Click("scrollViewLoop_HeroLoopList/HeroItem_New[0]");
  };
}

void ShowResult(Driver& player) {
  HeroInheritanceModel& model = HeroInheritanceModel::Instance();
  const HeroPtr heir = Stored(kHeir, 4);
  model.InheritanceHeroData = heir;
  // Grade and skill level are changed on a copy of the message, so the heir in the model keeps its
  // old values beside the grown ones in the reply.
  msg::DHero grown = *heir->Dhero;
  grown.setGrade(1);
  grown.setSkillLevel(8);
  msg::SCHeroInherit reply;
  reply.setResult(true);
  reply.setHero(grown);
  // Both model fields must be set before the window opens, because Open passes it nothing.
  model.mSCHeroInherit = std::make_shared<msg::SCHeroInherit>(reply);
  player.Open(WindowType::Window_HeroInheritanceResult);
}

}  // namespace

void AddHeroInheritanceEntries(Gallery& gallery) {
  gallery.Window(kShow, Preview(false));
  gallery.Window(kShow, Preview(true)).Variant("chosen");
  gallery.Window(kInherit, [](Driver& player) {
    player.Open(kInherit, HeroInheritanceParam{Stored(kHeir, 4), Stored(kSource, 4)});
  });
  gallery
      .Window(kInherit,
              [](Driver& player) {
                player.Open(kInherit, HeroInheritanceParam{Stored(kHeir, 4), BrokenSource()});
              })
      .Given(GiveABrokenSource)
      .Variant("break");
  gallery.Window(WindowType::Window_HeroInheritanceAnim, [](Driver& player) {
    player.Open(WindowType::Window_HeroInheritanceAnim, HeroParam{Stored(5101, 3)});
  });
  gallery.Window(WindowType::Window_HeroInheritanceResult, ShowResult);
}
