/*
 * Shows what a hero gained from break experience by comparing its data before and after. OnData
 * checks and keeps both sides, OnOpen fills the window through initUI, and setChangeNum adds the
 * differences and their colours. On leaving, closeUI goes by the hero's level and its cap to
 * choose between another round of levelling and the hero's page.
 */
#include "heroes/ui/growth/hero_break_level_up_result.h"

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_level.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/numeric.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "heroes/model/level_up_preview.h"
#include "heroes/ui/growth/growth_colours.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kHeroListLevel = 1;

// The level shown to the player is the ordinary level plus the break level: 100 and 7 give 107.
// The sum saturates instead of overflowing.
int TotalLevel(const HeroData& hero) {
  return SaturateAdd(hero.HeroLevel, hero.Dhero->getBreakHeroLevel());
}

}  // namespace

void Window_HeroBreakLevelUpResult::OnData() {
  HOTFIX(this);
  // Emptied before the check, so that data which fails it leaves no hero from an earlier opening.
  // OnOpen then finds no new hero and closes.
  param = {};
  const Param& given = DataAs<Param>();
  const auto usable = [](const HeroPtr& hero) { return hero && hero->ConfHero; };
  if (!usable(given.OldHeroData) || !usable(given.NewHeroData)) {
    throw std::invalid_argument("The break level-up result needs the hero before and after");
  }
  param = given;
}

void Window_HeroBreakLevelUpResult::OnOpen() {
  HOTFIX(this);
  if (!param.NewHeroData) return Close();
  // Must be set before initUI, which compares the break level with it.
  heroMaxBreakLevel = HeroMaxBreakLevel();
  OnClick("GameButton_OK", &Window_HeroBreakLevelUpResult::closeUI);
  initUI();
  WindowManager::HideWindow(WindowType::WINDOW_HEROINFO);
  closeFinish(*param.OldHeroData);
}

void Window_HeroBreakLevelUpResult::initUI() {
  HOTFIX(this);
  const HeroData& now = *param.NewHeroData;
  const HeroData& before = *param.OldHeroData;
  ClearHolders();
  Child<Label>("Text_HeroLevel")->SetText(NumHelper::WholeNumber(TotalLevel(now)));
  const int break_level = now.Dhero->getBreakHeroLevel();
  const auto next = NextBreakRow(*now.ConfHero, *now.Dhero, break_level);
  // Without a next row the requirement is 0, which counts as the top: the text changes and the bar
  // is full. This also keeps the division below away from 0. Otherwise 450 of 600 fills the bar to
  // 0.75.
  const int requirement = next ? next->breakupgradeExp : 0;
  const int exp = now.Dhero->getExp();
  const bool at_top = break_level >= heroMaxBreakLevel || requirement == 0;
  Child<Label>("Text_SliderExp")
      ->SetText(at_top ? Tr("UI_Window_HeroLevelUp_13") : FormatShown("{0}/{1}", exp, requirement));
  Child<Slider>("Slider_SliderExp")
      ->SetValue(at_top ? 1 : static_cast<float>(exp) / static_cast<float>(requirement));
  Child<Label>("Text_Attack")->SetText(NumHelper::WholeNumber(now.Attack));
  Child<Label>("Text_Defence")->SetText(NumHelper::WholeNumber(now.Defence));
  Child<Label>("Text_Hp")->SetText(NumHelper::WholeNumber(now.Hp));
  ShowSpecialSkill(now, before.Dhero->getSkillLevel(), before, kGainColour, true);
  setChangeNum();
  Child("Rect_SpecialInfo")->SetActive(false);
}

void Window_HeroBreakLevelUpResult::setChangeNum() {
  HOTFIX(this);
  const HeroData& before = *param.OldHeroData;
  const HeroData& now = *param.NewHeroData;
  // Counts ordinary and break levels together. The passive skill's gain below shows this same
  // number and not a difference of its own.
  const int levels = SaturateSubtract(TotalLevel(now), TotalLevel(before));
  SetGain("Text_AddLevel", levels);
  SetGain("Text_AddBreakPassiveSkillLevel", levels);
  Child<Label>("Text_BreakPassiveSkillLevel")
      ->SetText(NumHelper::WholeNumber(now.Dhero->getPassiveSkillLv()));
  // Widened before subtracting, so the difference of two int values cannot overflow.
  SetGain("Text_AddAtt", int64_t{now.Attack} - before.Attack);
  SetGain("Text_AddDef", int64_t{now.Defence} - before.Defence);
  SetGain("Text_AddHp", int64_t{now.Hp} - before.Hp);
  SetGain("Text_AddExp", BreakLevelUpExpGain(before, now));

  // One test colours all these labels: they follow the level, not each stat. If only experience
  // was gained, the stats stay plain and the gains grey. Text_AddExp is not in the list, so its
  // tint is left alone.
  const bool rose = levels != 0;
  for (const char* gain : {"Text_AddLevel", "Text_AddAtt", "Text_AddDef", "Text_AddHp",
                           "Text_AddBreakPassiveSkillLevel"}) {
    Child<Label>(gain)->SetTint(rose ? kGainColour : kUnchangedColour);
  }
  for (const char* stat : {"Text_Attack", "Text_Defence", "Text_Hp", "Text_BreakPassiveSkillLevel",
                           "Text_HeroLevel"}) {
    Child<Label>(stat)->SetTint(rose ? kRaisedColour : kPlainColour);
  }
}

void Window_HeroBreakLevelUpResult::closeUI() {
  HOTFIX(this);
  // Held in a local of its own, so the hero stays available after the window has been closed.
  const HeroPtr now = param.NewHeroData;
  ClearHolders();
  Close();
  const auto cap = HeroLevelCap(*now->ConfHero, now->Dhero->getRank());
  // Compares the ordinary level, without break levels, with the cap for the hero's rank. With a
  // cap of 100, a hero at 80 returns to the break level-up window, while one at 100, or one
  // without a known cap, goes to the list.
  if (cap && now->HeroLevel < *cap) {
    WindowManager::ShowWindow(WindowType::Window_HeroBreakLevelUp,
                              HeroGrowthParam{now, FromHeroBreakLevelUp});
  } else {
    // The list is asked for first and the hero's page second, which is told that it was opened
    // from the list.
    WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
    WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{now, FromHeroList});
  }
}
