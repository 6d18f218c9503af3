/*
 * Shows an heir after its inheritance against its earlier figures. OnData builds the heir from the
 * model's last answer and takes the earlier heir from the model as well. OnOpen then draws them
 * through initUI and ShowExperience, or leaves at once when the answer held no usable heir. The
 * drawing code dereferences both heroes without a check, so it relies on OnData having filled
 * them. closeUI leads back to the hero list and, when there is an heir, on to its info window.
 */
#include "heroes/ui/inheritance/hero_inheritance_result_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/icon_util.h"
#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_level.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_hero_up_level.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/model/level_up_preview.h"
#include "heroes/ui/info/hero_trait_tips.h"
#include "heroes/ui/inheritance/inheritance_panels.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

using Window = Window_HeroInheritanceResult;
using enum OpenHeroInfoType;

constexpr int kOkGuideStep = 360005;
constexpr int kHeroListLevel = 1;
constexpr Vec2 kPassiveTip{160, -231};
constexpr Color kSkillRisen = Color::FromBytes(178, 255, 50);
constexpr Color kGainGreen = Color::FromBytes(173, 255, 49);
constexpr Color kLossRed = Color::FromBytes(246, 83, 86);
constexpr char kPanel[] = "Rect_Main/Image_BG/";
constexpr char kPassive[] = "Rect_Main/Image_BG/Rect_SpecialInfo/Image_HeroBreakPassiveSkill";

std::string In(std::string_view path) { return std::string(kPanel) + std::string(path); }

}  // namespace

// new_hero_ is emptied first, so a missing answer, an answer without a hero or a hero without a
// table row leaves it null, which OnOpen takes as the sign to leave.
void Window::OnData() {
  HOTFIX(this);
  new_hero_ = nullptr;
  const auto& reply = HeroInheritanceModel::Instance().mSCHeroInherit;
  if (const auto record = reply ? reply->getHero() : nullptr) {
    if (HeroPtr hero = HeroData::From(*record); hero->ConfHero) new_hero_ = hero;
  }
  old_hero_ = HeroInheritanceModel::Instance().InheritanceHeroData;
  if (!new_hero_) LogError("The inheritance was answered without the heir");
  // The comparisons need an earlier heir, so the new one stands in when there is none. Power then
  // changes by 5000 - 5000 = 0, which ShowSignedChange draws as an empty text.
  if (!old_hero_ || !old_hero_->ConfHero) old_hero_ = new_hero_;
}

void Window::OnOpen() {
  HOTFIX(this);
  // Without the heir as it is now, there is nothing to show but the way back.
  if (!new_hero_) return closeUI();
  OnClick("Rect_Main/GameButton_OK", &Window::closeUI);
  // Bound only after the check above, since the press dereferences new_hero_.
  OnClick(kPassive, [this] { ShowBreakPassiveSkillTip(*new_hero_, kPassiveTip); });
  initUI();
  GuideFacts::Instance().Add(kOkGuideStep, Child("Rect_Main/GameButton_OK"));
  closeFinish(*new_hero_);
}

void Window::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kOkGuideStep);
  HeroGrowthResultWindow::OnClose();
}

void Window::initUI() {
  HOTFIX(this);
  const HeroData& now = *new_hero_;
  const HeroData& before = *old_hero_;
  const msg::DHero& record = *now.Dhero;
  ClearHolders();
  // The heir already carries the growth, so it is passed as both heir and source; the preview
  // panels pass the source hero second instead.
  const HeroStats stats = InheritedStats(now, now);
  const std::tuple<const char*, const char*, int, int> figures[] = {
      {"Text_Attack", "Text_AddAtt", stats.attack, before.Attack},
      {"Text_Defence", "Text_AddDef", stats.defence, before.Defence},
      {"Text_Hp", "Text_AddHp", stats.hp, before.Hp},
  };
  for (const auto& [value, gain, after, earlier] : figures) {
    Child<Label>(In("Image_Attribute/") + value)->SetText(NumHelper::WholeNumber(after));
    // Widened before subtracting, so that the difference of two int figures cannot overflow. An
    // attack of 1200 after 1000 gives 200, shown as (+200).
    ShowSignedChange(*Child<Label>(In("Image_Attribute/") + gain), int64_t{after} - earlier);
  }
  ShowSpecialSkill(now, before.Dhero->getSkillLevel(), now, kSkillRisen, false);

  const bool broken = record.getBreakCount() >= 1;
  Child(kPassive)->SetActive(broken);
  if (broken) {
    IconUtil::SetHeroBreakThroughIcon(Child<Image>(kPassive), "icon_breakthrough_1");
    NeedUnload().AddUnloadSprite(IconType::HeroBreakThrough);
    Child<Label>(std::string(kPassive) + "/Image_LevelBg/Text_PassiveSkillLevel")
        ->SetText(NumHelper::WholeNumber(record.getPassiveSkillLv()));
  }
  Child<Label>(In("Image_Battle/Text_FightNum"))->SetText(NumHelper::WholeNumber(now.FightNum));
  ShowSignedChange(*Child<Label>(In("Image_Battle/Text_AddFightNum")),
                   int64_t{now.FightNum} - before.FightNum);
  Child<Label>(In("Image_TeamCost/Text_TeamCost"))->SetText(NumHelper::WholeNumber(now.TeamCost));
  // Break levels count on from the normal level: level 100 with break level 3 reads 103.
  Child<Label>(In("Image_Level/Text_Level"))
      ->SetText(NumHelper::WholeNumber(now.HeroLevel + record.getBreakHeroLevel()));

  const bool evolved = record.getGrade() > 0 && now.ConfHeroEvolve;
  Child(In("Image_HeroEvolution"))->SetActive(evolved);
  if (evolved) {
    SetIcon(Child<Image>(In("Image_HeroEvolution")), IconType::HeroEvolutionIcon,
            now.ConfHeroEvolve->evolveBgImage, &NeedUnload());
    const Ref<Label> grade = Child<Label>(In("Image_HeroEvolution/Text_HeroEvolutionLevel"));
    grade->SetText(NumHelper::WholeNumber(record.getGrade()));
    grade->SetTint(before.Dhero->getGrade() < record.getGrade() ? kGainGreen : kLossRed);
  }
  ShowExperience();
  ShowInheritanceRanks(*Child(In("Rect_Rank/Image_RankBg")), now.ConfHero->maxTitle,
                       record.getRank(), record.getBreakCount());
  Child(In("Rect_SpecialInfo"))->SetActive(false);
}

// Levels within the rank's cap, or break levels once the hero has broken through.
void Window::ShowExperience() {
  HOTFIX(this);
  const HeroData& now = *new_hero_;
  const msg::DHero& record = *now.Dhero;
  const ConfHero& kind = *now.ConfHero;
  const int exp = record.getExp();
  int need = 0;
  bool at_top = false;
  const int breaks = record.getBreakCount();
  // Normal levels fill the bar at the cap too; the last break level leaves it empty.
  const bool normal_levels = breaks < 1 || breaks > ConfigExtend::GetInteger("HERO_BREK_MAX");
  if (normal_levels) {
    // A rank past the table's caps has no cap to show.
    const auto cap = HeroLevelCap(kind, record.getRank());
    at_top = cap && now.HeroLevel >= *cap;
    const auto row = HeroLevelRow(kind.star, record.getRank(), now.HeroLevel);
    need = row ? row->upgradeExp : 0;
  } else {
    // The break table is asked for the level to be reached, while the normal table above is asked
    // for the current one: at break level 4 this looks up 5.
    const auto row = HeroBreakLevelRow(kind.star, record.getRank(), now.HeroLevel,
                                       record.getBreakHeroLevel() + 1);
    // Without the next row there is no further break level to fill.
    at_top = record.getBreakHeroLevel() >= HeroMaxBreakLevel() || !row;
    need = row ? row->breakupgradeExp : 0;
  }
  Child(In("Image_Level/Text_Max"))->SetActive(at_top);
  Child<Label>(In("Text_SliderExp"))
      ->SetText(at_top ? Tr("UI_Window_HeroLevelUp_13") : FormatShown("{0}/{1}", exp, need));
  // need is 0 when the row is missing, and testing it here keeps the division from running on 0.
  // With 300 of 1200 the bar stands at 0.25.
  Child<Image>(In("slider_bg/Slider_Img"))
      ->SetFillAmount((normal_levels || !at_top) && need >= 1
                          ? static_cast<float>(exp) / static_cast<float>(need)
                          : 0);
}

void Window::closeUI() {
  HOTFIX(this);
  // Copied before the teardown, so that the info window opens for the heir whatever ClearHolders
  // and Close do to the fields. When OnOpen calls this without an heir, the list is shown alone.
  const HeroPtr now = new_hero_;
  ClearHolders();
  Close();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
  if (now) WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{now, FromHeroList});
}
