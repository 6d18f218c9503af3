/*
 * Fills the window that sets a hero after a level-up beside the same hero before it. OnData
 * accepts the pair only when both heroes carry a table row, and the later methods dereference them
 * on that strength. OnOpen paints the values through initUI, which hands the differences to
 * setChangeNum. Confirming leads through closeUI either back to the level-up window or on to the
 * hero list and the hero's details.
 */
#include "heroes/ui/growth/hero_level_up_result.h"

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_up_level.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "heroes/model/level_up_preview.h"
#include "heroes/ui/growth/growth_colours.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kOkGuideStep = 320008;
constexpr int kHeroListLevel = 1;

}  // namespace

void Window_HeroLevelUpResult::OnData() {
  HOTFIX(this);
  // Emptied before the check, so a pair that is refused leaves no hero from an earlier showing,
  // and OnOpen then closes the window.
  param = {};
  const Param& given = DataAs<Param>();
  const auto usable = [](const HeroPtr& hero) { return hero && hero->ConfHero; };
  if (!usable(given.OldHeroData) || !usable(given.NewHeroData)) {
    throw std::invalid_argument("The level-up result needs the hero before and after");
  }
  param = given;
}

void Window_HeroLevelUpResult::OnOpen() {
  HOTFIX(this);
  if (!param.NewHeroData) return Close();
  OnClick("GameButton_OK", &Window_HeroLevelUpResult::closeUI);
  initUI();
  GuideFacts::Instance().Add(kOkGuideStep, Child("GameButton_OK"));
  WindowManager::HideWindow(WindowType::WINDOW_HEROINFO);
  closeFinish(*param.OldHeroData);
}

void Window_HeroLevelUpResult::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kOkGuideStep);
  HeroGrowthResultWindow::OnClose();
}

void Window_HeroLevelUpResult::initUI() {
  HOTFIX(this);
  const HeroData& now = *param.NewHeroData;
  ClearHolders();
  Child<Label>("Text_HeroLevel")->SetText(NumHelper::WholeNumber(now.HeroLevel));
  // A missing row and a cost of 0 are treated alike, which also keeps the division below from
  // meeting a zero. With 150 of 600 experience the bar stands at 0.25.
  const int requirement = now.ConfHeroUpLevel ? now.ConfHeroUpLevel->upgradeExp : 0;
  const int exp = now.Dhero->getExp();
  Child<Label>("Text_SliderExp")
      ->SetText(requirement != 0 ? FormatShown("{0}/{1}", exp, requirement)
                                 : Tr("UI_Window_HeroLevelUp_13"));
  // The last level has nothing to fill: its bar is full.
  Child<Slider>("Slider_SliderExp")
      ->SetValue(requirement != 0 ? static_cast<float>(exp) / static_cast<float>(requirement) : 1);
  Child<Label>("Text_Attack")->SetText(NumHelper::WholeNumber(now.Attack));
  Child<Label>("Text_Defence")->SetText(NumHelper::WholeNumber(now.Defence));
  Child<Label>("Text_Hp")->SetText(NumHelper::WholeNumber(now.Hp));
  const HeroData& before = *param.OldHeroData;
  ShowSpecialSkill(now, before.Dhero->getSkillLevel(), before, kGainColour, true);
  setChangeNum();
  Child("Rect_SpecialInfo")->SetActive(false);
}

void Window_HeroLevelUpResult::setChangeNum() {
  HOTFIX(this);
  const HeroData& before = *param.OldHeroData;
  const HeroData& now = *param.NewHeroData;
  const int levels = now.HeroLevel - before.HeroLevel;
  SetGain("Text_AddLevel", levels);
  // Widened to 64 bits before the subtraction, so the difference cannot overflow the type of the
  // stats.
  SetGain("Text_AddAtt", int64_t{now.Attack} - before.Attack);
  SetGain("Text_AddDef", int64_t{now.Defence} - before.Defence);
  SetGain("Text_AddHp", int64_t{now.Hp} - before.Hp);
  SetGain("Text_AddExp", LevelUpExpGain(before, now));

  // The tints follow the level alone. A feed that only added experience, say from level 12 to 12,
  // keeps the unchanged colours.
  const bool rose = levels != 0;
  for (const char* gain : {"Text_AddLevel", "Text_AddAtt", "Text_AddDef", "Text_AddHp"}) {
    Child<Label>(gain)->SetTint(rose ? kGainColour : kUnchangedColour);
  }
  for (const char* stat : {"Text_Attack", "Text_Defence", "Text_Hp", "Text_HeroLevel"}) {
    Child<Label>(stat)->SetTint(rose ? kRaisedColour : kPlainColour);
  }
}

void Window_HeroLevelUpResult::closeUI() {
  HOTFIX(this);
  // Holds a reference of its own, as the hero is still needed after ClearHolders and Close.
  const HeroPtr now = param.NewHeroData;
  ClearHolders();
  Close();
  const auto cap = HeroLevelCap(*now->ConfHero, now->Dhero->getRank());
  // With a cap of 40, level 39 goes back to feeding, while level 40 goes to the list and the
  // details. A rank without a cap takes the second way too.
  if (cap && now->HeroLevel < *cap) {
    WindowManager::ShowWindow(WindowType::WINDOW_HEROLEVELUP,
                              HeroGrowthParam{now, FromHeroLevelUp});
  } else {
    WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
    WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{now, FromHeroList});
  }
  GuideFacts::Instance().NextIfGuide();
}
