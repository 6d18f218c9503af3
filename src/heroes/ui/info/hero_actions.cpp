/*
 * Holds the rules that the growth buttons share: whether a button is lit, which window a tap opens
 * and which tip a tap on a grey button gives. The lit test and the grey tap of a button read the
 * same growth state, so they have to change together. Several of the openers also move the guide
 * on, after the window has been asked for.
 */
#include "heroes/ui/info/hero_actions.h"

#include "config/lookups/hero_rows.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "heroes/model/hero_ascension.h"
#include "heroes/model/hero_prospects.h"
#include "heroes/model/talent_model.h"
#include "hotupdate/script.h"
#include "protocol/heroes.pb.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/view_base.h"
#include "ui/framework/window_manager.h"

namespace {

using enum OpenHeroInfoType;

// Guide steps and the buttons they point at. Offering and withdrawing both walk this table, so a
// step added here is also withdrawn.
constexpr std::pair<int, const char*> kGuideTargets[] = {
    {270010, "GameButton_OK"}, {320002, "GameButton_LevelUp"}, {360002, "GameButton_Ascend"}};

}  // namespace

bool IsOnlyViewing(OpenHeroInfoType mode) {
  switch (mode) {
    case None:
    case FromHeroLevelUp:
    case FromBattleResult:
    case FromRaids:
    case FromRaidsReadyToBattle:
    case FromRaidsPlayerInfo:
    case FromAllianceWarEnemy: return true;
    default: return IsSummonPreview(mode);
  }
}

void OpenLevelUp(const HeroPtr& hero) {
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLEVELUP, HeroGrowthParam{hero, FromHeroLevelUp});
  GuideFacts::Instance().NextIfGuide();
}

// Also below the level of its ascension: the window then shows the level that it waits for.
void OpenAscension(const HeroPtr& hero) {
  // A true result from the script slot means that it has handled the tap: neither the window below
  // nor the guide's step follows.
  if (const auto taken = RunSlot("HeroActions.OpenAscension", hero); taken && taken->IsTrue())
    return;
  WindowManager::ShowWindow(WindowType::Window_HeroAscended, HeroParam{hero});
  GuideFacts::Instance().NextIfGuide();
}

bool IsAscensionLit(const HeroData& hero) {
  // The guide lights the button only for a hero that can still ascend; at the last rank it stays
  // grey even then.
  return AscensionStateOf(hero) == GrowthState::kReady ||
         (CanAscend(hero) && GuideFacts::Instance().IsGuide());
}

void OnGreyAscendTap(const HeroPtr& hero) {
  if (!hero) return;
  if (!CanAscend(*hero)) return TipManager::ShowErrorTip("promote_item_des4");
  if (AscensionStateOf(*hero) == GrowthState::kWaiting) OpenAscension(hero);
}

void OnGreyLevelUpTap(const HeroPtr& hero) {
  if (!hero) return;
  TipManager::ShowErrorTip(CanAscend(*hero) ? "promote_item_des2" : "hero_level_up_max");
}

void OnGreyEvolveTap(const HeroPtr& hero) {
  if (!hero) return;
  if (EvolutionStateOf(*hero) == GrowthState::kFinished) {
    return TipManager::ShowErrorTip("hero_evolve_max_grade");
  }
  // The cap is looked up for the hero's present rank, so the level in the tip follows the rank.
  const int cap = HeroLevelCap(*hero->ConfHero, hero->Dhero->getRank()).value_or(0);
  TipManager::ShowErrorTip(Tr("hero_evolve_needs_level", cap), 0, false);
}

void OpenRankUpPreview(const HeroPtr& hero) {
  WindowManager::ShowWindow(WindowType::Window_HeroInheritanceAnim, HeroParam{hero});
  GuideFacts::Instance().NextIfGuide();
}

void OpenTalents(const HeroPtr& hero) {
  WindowMemoryManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, WindowType::Window_Talent,
                                  TalentParam{hero});
}

bool AreTalentsLit() {
  return TalentModel::Instance().IsOpen() || GuideFacts::Instance().IsGuide();
}

void OfferButtonsToGuide(const ViewBase& view) {
  for (const auto& [step, button] : kGuideTargets) {
    GuideFacts::Instance().Add(step, view.Child(button));
  }
}

void WithdrawButtonsFromGuide() {
  for (const auto& [step, button] : kGuideTargets) GuideFacts::Instance().Remove(step);
}
