/*
 * Registers the hero window in its gallery states, and three skill tips that need no window.
 * Heroes are built on the spot and passed straight to the window as a parameter, not added to the
 * account. States that lie behind a tap or a swipe first open the same queen, then act on her
 * window. Steps are stored and run apart from the registration, so they capture by value or make
 * what they need themselves.
 */
#include "config/tables/conf_hero.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "heroes/params.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kInfo = WindowType::WINDOW_HEROINFO;

// The break count doubles as the passive skill level: breaks = 1 sets both to 1, and the default 0
// sets both to 0. Experience, skill level and grade are fixed, so variants differ in kind, rank,
// level and breaks.
HeroPtr Veteran(int sn, int rank, int level, int breaks = 0) {
  msg::DHero hero = sandbox::NewHero(sn);
  hero.setRank(rank);
  hero.setLevel(level);
  hero.setExp(420);
  hero.setSkillLevel(5);
  hero.setGrade(2);
  hero.setBreakCount(breaks);
  hero.setPassiveSkillLv(breaks);
  return HeroData::From(hero);
}

void OpenQueen(Driver& player) {
  player.Open(kInfo, HeroInfoParam{Veteran(5101, 3, 42), FromHeroList});
}

// Captures the pointer, not a copy of the text, so target must outlive the stored steps. The
// string literals passed below do.
GalleryEntry::Steps AfterClicking(const char* target) {
  return [target](Driver& player) {
    OpenQueen(player);
    player.Click(target);
  };
}

void AddWindow(Gallery& gallery) {
  // make_hero runs when the window is opened, not at registration. The inner lambda copies it
  // together with mode, since both are gone once this call returns.
  const auto variant = [&](const char* name, OpenHeroInfoType mode, auto make_hero) {
    gallery
        .Window(kInfo,
                [=](Driver& player) { player.Open(kInfo, HeroInfoParam{make_hero(), mode}); })
        .Variant(name);
  };
  gallery.Window(kInfo, OpenQueen);
  variant("broken-through", FromHeroList, [] { return Veteran(5311, 4, 60, 1); });
  // Same rank and level as the variant above, but with no break.
  variant("max", FromHeroList, [] { return Veteran(5401, 4, 60); });
  // Too low to evolve: the button says what is missing.
  variant("evolve-waiting", FromHeroList, [] { return Veteran(5101, 2, 1); });
  variant("summon", FromSummonMonth, [] { return HeroData::Preview(4201); });
  variant("card", FromHeroList, [] { return HeroData::Preview(3590); });
  gallery.Window(kInfo, AfterClicking("GameButton_Magnify")).Variant("magnified");
  gallery.Window(kInfo, AfterClicking("Image_Attack")).Variant("attack").Once();
  gallery.Window(kInfo, AfterClicking("Image_HeroClass")).Variant("class").Once();
  gallery.Window(kInfo, AfterClicking("Image_HeroFamily")).Variant("family").Once();
  gallery
      .Window(kInfo,
              [](Driver& player) {
                OpenQueen(player);
                player.Drag("Pages", {-500, 0});
              })
      .Variant("talent");
}

void AddSkillTips(Gallery& gallery) {
  gallery.Other("skill-tip", [](Driver&) {
    // The row is dereferenced at once, so the skill table must hold this number.
    const ConfSkill& skill = *ConfSkill::Get(3101);
    TipManager::ShowSmallSkillTip(Tr(skill.name), skill.impactEnemy, 3, {-200, -172},
                                  HeroData::Preview(3101));
  });
  gallery.Other("skill-tip-big", [](Driver&) {
    TipManager::ShowBigSkillTip2(*ConfSkill::Get(5311), 8, {160, -172});
  });
  gallery.Other("skill-tip-monster", [](Driver&) {
    const ConfSkill& skill = *ConfSkill::Get(4401);
    TipManager::ShowMonsterBigSkillTip(ConfHero::Get(4401)->name, skill.name, skill.impactEnemy, 1,
                                       {2, 0}, 300);
  });
}

}  // namespace

void AddHeroInfoEntries(Gallery& gallery) {
  AddWindow(gallery);
  AddSkillTips(gallery);
}
