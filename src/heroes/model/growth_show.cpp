/*
 * Turns a hero record that has just grown into an animation window and a callback that opens the
 * matching result window afterwards. ShowHeroGrowth takes the spent materials for the kind of
 * growth from HeroSelection, while LevelResult and RankResult build the callback. Both get the old
 * hero through Before, which uses up HeroSelection's grown_from, so it has to run just once for
 * each growth.
 */
#include "heroes/model/growth_show.h"

#include <utility>

#include "assets/asset_resource_manager.h"
#include "assets/loading/resource_path.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "protocol/heroes.pb.h"
#include "ui/framework/window_manager.h"

namespace {

// It ends with the session, as the selection does.
Action Opener(int window, Payload param) {
  return {&HeroSelection::Instance(), [=] { WindowManager::ShowWindow(window, param); }};
}

// The hero before the growth: as it was asked for, or else as the roster still holds it.
HeroPtr Before(const HeroPtr& hero) {
  // Taking the value also clears it, so a hero left here for one growth cannot pass as the old
  // state of a later one.
  const HeroPtr asked = std::exchange(HeroSelection::Instance().grown_from, nullptr);
  if (asked && asked->ID == hero->ID) return asked;
  const HeroPtr held = HeroModel::Instance()[hero->ID];
  return held ? held : hero;
}

Action LevelResult(int window, const HeroPtr& hero) {
  // Before runs now, while the callback is being built; were it left to the callback, the roster
  // could already hold the grown hero, and old and new would look alike.
  return Opener(window, HeroLevelResultParam{Before(hero), hero});
}

// The template is large, so it is loaded before the animation rather than right after it.
Action RankResult(int window, std::string_view ui_template, const HeroPtr& hero) {
  AssetResourceManager::SyncLoadTemplate(ResourcePath::GetUITemplatePath(ui_template));
  return Opener(window, HeroRankResultParam{hero, Before(hero)->Dhero->getSkillLevel()});
}

}  // namespace

void ShowHeroGrowth(OpenHeroAnimationType kind, const msg::DHero& grown) {
  using enum OpenHeroAnimationType;
  const HeroPtr hero = HeroData::From(grown);
  if (!hero->ConfHero) return;
  // Only HeroBreakLevelUp closes its own window; the other kinds, ascension and break-through
  // included, close the level-up window.
  WindowManager::HideWindow(kind == HeroBreakLevelUp ? WindowType::Window_HeroBreakLevelUp
                                                     : WindowType::WINDOW_HEROLEVELUP);

  const HeroSelection& spent = HeroSelection::Instance();
  HeroAnimationParam show{.HeroData = hero, .OpenHeroAnimationType = kind};
  switch (kind) {
    case HeroLevelUp:
      show.HeroLevelEats = spent.level_up.ReturnHeroDatas;
      show.CallBack = LevelResult(WindowType::Window_HeroLevelUpResult, hero);
      break;
    case HeroLevelUpByItem:
      show.ReqBaseDatas = spent.level_up_by_item.ReqBaseDatas;
      show.CallBack = LevelResult(WindowType::Window_HeroLevelUpResult, hero);
      break;
    case HeroBreakLevelUp:
      show.HeroLevelEats = spent.break_level_up.ReturnHeroDatas;
      show.CallBack = LevelResult(WindowType::Window_HeroBreakLevelUpResult, hero);
      break;
    case HeroAscended:
      // Both ways of ascending share one animation kind, so IsNormalAscended tells which list of
      // costs was spent.
      show.ReqBaseDatas =
          (spent.IsNormalAscended ? spent.ascension : spent.ascension_by_item).ReqBaseDatas;
      show.CallBack = RankResult(WindowType::Window_HeroAscendResult,
                                 "Window_Hero/Window_HeroAscendResult", hero);
      break;
    case HeroBreakThrough:
      show.ReqBaseDatas = spent.break_through.ReqBaseDatas;
      show.CallBack = RankResult(WindowType::Window_HeroBreakThroughResult,
                                 "Window_Hero/Window_HeroBreakThroughResult", hero);
      break;
  }
  WindowManager::ShowWindow(WindowType::Window_HeroAnimation, std::move(show));
}
