/*
 * Draws the heir before and after an inheritance for the windows that share these panels. There is
 * a normal and a broken layout, each with an old and a new side, and Side turns that choice into a
 * node path. ShowOld fills the old side of both layouts, as the source may not be known yet;
 * ShowNew fills the new side of the one that fits the source, and ShowLayout shows that same
 * layout. ShowOld must come before ShowNew, because it alone prepares the skill tip. Clear
 * releases the figures when the window closes.
 */
#include "heroes/ui/inheritance/inheritance_panels.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/icon_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/ui/hero_display.h"
#include "heroes/ui/info/hero_trait_tips.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr Color kGainGreen = Color::FromBytes(173, 255, 49);
constexpr Color kLossRed = Color::FromBytes(246, 83, 86);
constexpr Vec2 kOldTeamCostTip{-160, 125};
constexpr Vec2 kNewTeamCostTip{210, 125};
constexpr Vec2 kOldPassiveTip{-212, 83};
constexpr Vec2 kNewPassiveTip{244, 83};
constexpr float kSkillTipY = -172;
constexpr float kOldSkillTipX = -200;
constexpr char kSkillLevel[] =
    "Image_Bg/Image_SpecialSkill/Image_SpecialSkillBg/Text_SpecialSkillLevel";
constexpr char kPassive[] = "Image_Bg/Image_HeroBreakPassiveSkill";

// Break levels count only for the broken layout: level 100 with break level 3 is 103 there and 100
// in the normal one.
int LevelOf(const HeroData& hero, bool broken) {
  return hero.HeroLevel + (broken ? hero.Dhero->getBreakHeroLevel() : 0);
}

}  // namespace

// Negative numbers bring their own sign, so only a gain gets a plus: 200 reads (+200) in green and
// -30 reads (-30) in red. Zero empties the label, which clears a change left from an earlier hero.
void ShowSignedChange(Label& label, int64_t change) {
  label.SetText(change == 0   ? ""
                : change >= 1 ? FormatShown("(+{0})", change)
                              : FormatShown("({0})", change));
  label.SetTint(change == 0 ? kWhite : change > 0 ? kGainGreen : kLossRed);
}

// All marks go off first, since the row may have been lit for another hero. With 5 slots, rank 3
// and 1 break, this lights Image_Black1 to 5, Image_Yellow1 to 3, Image_BreakBg1 and Image_Break1.
// A mark the row lacks is skipped.
void ShowInheritanceRanks(Node& row, int slots, int rank, int breaks) {
  for (const Ref<Node>& child : row.Children()) child->SetActive(false);
  const auto light = [&](const char* name, int count) {
    for (int n = 1; n <= count; ++n) {
      if (const Ref<Node> mark = row.Find(Format("{0}{1}", name, n))) mark->SetActive(true);
    }
  };
  light("Image_Black", slots);
  light("Image_Yellow", rank);
  light("Image_BreakBg", breaks);
  light("Image_Break", breaks);
}

bool InheritancePanels::IsBroken(const HeroData& hero) {
  HOTFIX_RETURN(nullptr, hero);
  return hero.Dhero->getBreakCount() >= 1;
}

// The path ends in a slash, so callers append a node name directly. With the broken layout at
// Rect_MainHeroBreak/Image_Bg, its new side is Rect_MainHeroBreak/Image_Bg/Rect_NewHeroInfo/.
std::string InheritancePanels::Side(bool broken, bool is_new) const {
  HOTFIX_RETURN(this, broken, is_new);
  return (broken ? look_.broken : look_.normal) +
         (is_new ? "/Rect_NewHeroInfo/" : "/Rect_OldHeroInfo/");
}

// Runs from the windows' OnInit, before a hero is known. The skill and passive callbacks read
// heir_ and source_ at the press, so a later choice needs no new binding.
void InheritancePanels::BindTips() {
  HOTFIX(this);
  for (const bool broken : {false, true}) {
    for (const bool is_new : {false, true}) {
      const std::string side = Side(broken, is_new);
      const Vec2 cost_place = is_new ? kNewTeamCostTip : kOldTeamCostTip;
      view_.AddMouseClick(view_.Child(side + "Image_Bg/Image_TeamCost"),
                          {view_.BindingOwner(), [cost_place] {
                             TipManager::ShowBigCommonTip(Tr("ui_tips_title_TeamCost"),
                                                          Tr("ui_tips_content_TeamCost"),
                                                          cost_place);
                           }});
      view_.AddMouseClick(
          view_.Child(side + "Image_Bg/Image_SpecialSkill"),
          {view_.BindingOwner(), [this, broken, is_new] { ShowSkillTip(broken, is_new); }});
      if (!broken) continue;
      const Vec2 passive_place = is_new ? kNewPassiveTip : kOldPassiveTip;
      view_.AddMouseClick(view_.Child(side + kPassive),
                          {view_.BindingOwner(), [this, passive_place] {
                             if (heir_ && heir_->ConfHero) {
                               ShowBreakPassiveSkillTip(*heir_, passive_place);
                             }
                           }});
    }
  }
}

void InheritancePanels::ShowLayout(const HeroData* source) const {
  HOTFIX(this, source);
  // The source decides the layout, not the heir, and at most one is active. A null source turns
  // both off.
  view_.Child(look_.normal)->SetActive(source && !IsBroken(*source));
  view_.Child(look_.broken)->SetActive(source && IsBroken(*source));
}

// What both sides show alike: the heir's figure, name and skill; the marks and costs of `shown`.
void InheritancePanels::ShowCommon(const std::string& side, const HeroData& heir,
                                   const HeroData& shown) const {
  HOTFIX(this, side, heir, shown);
  const Ref<HeroDisplayHandle> figure =
      view_.Child<HeroDisplayHandle>(side + "Image_HeroBody/Figure");
  figure->SetData(heir.ConfHero);
  figure->SetSkeletonFreeze(true);
  view_.Child<Label>(side + "Rect_HeroInfo/Text_HeroName")->SetText(Tr(heir.ConfHero->name));
  if (const auto skill = ConfSkill::Get(heir.ConfHero->specialSkill)) {
    IconUtil::SetHeroSkillIcon(view_.Child<Image>(side + "Image_Bg/Image_SpecialSkill"),
                               skill->icon);
    view_.NeedUnload().AddUnloadSprite(IconType::HeroSkillIcon);
  }
  const ConfHero& kind = *shown.ConfHero;
  if (const auto element = ConfRelation::Get(kind.relation)) {
    view_.Child<Image>(side + "Image_Bg/Image_SpecialSkill/Image_SkillBg")
        ->SetTint(TextUtil::GetColorFromHtml(element->troopFrameColor));
  }
  int stars = kind.star;
  for (const Ref<Node>& star : view_.Child(side + "Rect_HeroInfo/Rect_Stars")->Children()) {
    // The count runs on past 0: with 3 stars in a row of 5 nodes it is 3, 2, 1, 0, -1, so the
    // first three light up.
    star->SetActive(stars-- > 0);
  }
  const msg::DHero& growth = *shown.Dhero;
  // Told from the path alone, so the broken layout's path must not be the start of the normal
  // one's.
  const bool broken = side.starts_with(look_.broken);
  ShowInheritanceRanks(*view_.Child(side + "Rect_HeroInfo/Rect_Rank/Image_RankBg"), kind.maxTitle,
                       growth.getRank(), broken ? growth.getBreakCount() : 0);
  view_.Child<Label>(side + "Image_Bg/Image_TeamCost/Text_TeamCost")
      ->SetText(NumHelper::WholeNumber(shown.TeamCost));

  // The badge takes its picture from the evolve row, so a grade without that row shows no badge.
  const bool evolved = growth.getGrade() > 0 && shown.ConfHeroEvolve;
  const Ref<Node> badge = view_.Child(side + "Rect_HeroInfo/Image_GradeLevel");
  badge->SetActive(evolved);
  if (evolved) {
    SetIcon(badge->Require<Image>(), IconType::HeroEvolutionIcon,
            shown.ConfHeroEvolve->evolveBgImage, &view_.NeedUnload());
    view_.Child<Label>(side + "Rect_HeroInfo/Image_GradeLevel/Text_HeroEvolutionLevel")
        ->SetText(NumHelper::WholeNumber(growth.getGrade()));
  }
  if (!broken) return;
  const bool has_passive = growth.getBreakCount() >= 1;
  view_.Child(side + kPassive)->SetActive(has_passive);
  if (has_passive) {
    IconUtil::SetHeroBreakThroughIcon(view_.Child<Image>(side + kPassive), "icon_breakthrough_1");
    view_.NeedUnload().AddUnloadSprite(IconType::HeroBreakThrough);
    view_.Child<Label>(side + kPassive + "/Image_LevelBg/Text_PassiveSkillLevel")
        ->SetText(NumHelper::WholeNumber(growth.getPassiveSkillLv()));
  }
}

void InheritancePanels::ShowOld(const HeroPtr& heir) {
  HOTFIX(this, heir);
  heir_ = heir;
  // Emptied first, so that an heir without a skill row does not keep the impacts of the one
  // before.
  skill_tip_ = {};
  if (const auto skill = ConfSkill::Get(heir->ConfHero->specialSkill)) {
    skill_tip_ = GrowthSkillTipOf(*skill);
  }
  for (const bool broken : {false, true}) {
    const std::string side = Side(broken, false);
    ShowCommon(side, *heir, *heir);
    view_.Child<Label>(side + "Rect_HeroInfo/Text_HeroLevel")
        ->SetText(Tr("UI_Window_HeroAscension_02", LevelOf(*heir, broken)));
    const std::pair<const char*, int> stats[] = {
        {"Image_Bg/Image_Attack/Text_Attack", heir->Attack},
        {"Image_Bg/Image_Defence/Text_Defence", heir->Defence},
        {"Image_Bg/Image_Hp/Text_Hp", heir->Hp}};
    for (const auto& [path, value] : stats) {
      view_.Child<Label>(side + path)->SetText(NumHelper::WholeNumber(value));
    }
    view_.Child<Label>(side + kSkillLevel)
        ->SetText(NumHelper::WholeNumber(heir->Dhero->getSkillLevel()));
    // The broken layout follows the source, so it can hold an heir that has not broken through;
    // this text marks that case.
    if (broken) view_.Child(side + "Image_Bg/Text_UnBreakThrough")->SetActive(!IsBroken(*heir));
  }
}

void InheritancePanels::ShowNew(const HeroPtr& heir, const HeroPtr& source) {
  HOTFIX(this, heir, source);
  heir_ = heir;
  source_ = source;
  const bool broken = IsBroken(*source);
  const std::string side = Side(broken, true);
  view_.Child(side + "Image_Bg/Rect_SkillTexiao")->DestroyChildren();
  ShowCommon(side, *heir, *source);

  const int level = LevelOf(*source, broken);
  // Both levels are taken by the source's layout, so the heir's break levels count only when the
  // source has broken through. A source at 100 with break level 3 against an heir at 80 gives 103
  // - 80 = 23, shown in green.
  const int change = level - LevelOf(*heir, broken);
  const std::string text = Tr("UI_Window_HeroAscension_02", level);
  const Ref<Label> level_label = view_.Child<Label>(side + "Rect_HeroInfo/Text_HeroLevel");
  level_label->SetTint(kWhite);
  if (change == 0) {
    level_label->SetText(text);
  } else {
    // The broken layout keeps the space before the gain whatever look_ says; only the normal one
    // can drop it.
    const bool spaced = broken || look_.spaced_normal_gain;
    const char* format =
        change >= 1 ? (spaced ? "{0} (+{1})" : "{0}(+{1})") : (spaced ? "{0} ({1})" : "{0}({1})");
    level_label->SetText(FormatShown(format, text, change));
    level_label->SetTint(change > 0 ? kGainGreen : kLossRed);
  }

  // The heir's figures under the source's growth, each measured against the heir as it stands now.
  // An attack of 900 after 1000 gives (-100) in red.
  const HeroStats after = InheritedStats(*heir, *source);
  const std::tuple<const char*, const char*, int, int> stats[] = {
      {"Image_Bg/Image_Attack/Text_Attack", "Image_Bg/Image_Attack/Text_AddAtt", after.attack,
       heir->Attack},
      {"Image_Bg/Image_Defence/Text_Defence", "Image_Bg/Image_Defence/Text_AddDef", after.defence,
       heir->Defence},
      {"Image_Bg/Image_Hp/Text_Hp", "Image_Bg/Image_Hp/Text_AddHp", after.hp, heir->Hp},
  };
  for (const auto& [value, gain, now, before] : stats) {
    view_.Child<Label>(side + value)->SetText(NumHelper::WholeNumber(now));
    ShowSignedChange(*view_.Child<Label>(side + gain), int64_t{now} - before);
  }

  const int skill = source->Dhero->getSkillLevel();
  const int heir_skill = heir->Dhero->getSkillLevel();
  const Ref<Label> skill_label = view_.Child<Label>(side + kSkillLevel);
  skill_label->SetText(NumHelper::WholeNumber(skill));
  // The label is reused for each choice, so white is restored before a difference colours it.
  // Skill level 8 against the heir's 5 turns green.
  skill_label->SetTint(kWhite);
  if (skill != heir_skill) skill_label->SetTint(skill > heir_skill ? kGainGreen : kLossRed);
  if (source->Dhero->getGrade() > 0) {
    view_.Child<Label>(side + "Rect_HeroInfo/Image_GradeLevel/Text_HeroEvolutionLevel")
        ->SetTint(heir->Dhero->getGrade() < source->Dhero->getGrade() ? kGainGreen : kLossRed);
  }
}

// The skill is the heir's on both sides; only the level changes with the side. While source_ is
// null, a press on the new side does nothing.
void InheritancePanels::ShowSkillTip(bool broken, bool is_new) const {
  HOTFIX(this, broken, is_new);
  const HeroPtr& shown = is_new ? source_ : heir_;
  if (!heir_ || !shown) return;
  const auto skill = ConfSkill::Get(heir_->ConfHero->specialSkill);
  if (!skill) return;
  const float x = !is_new  ? kOldSkillTipX
                  : broken ? look_.broken_new_skill_tip_x
                           : look_.normal_new_skill_tip_x;
  const int level = shown->Dhero->getSkillLevel();
  // skill_tip_ was made by ShowOld from the heir's skill row, so it fits only the heir last passed
  // there.
  if (skill_tip_.NeedsBigTip()) {
    TipManager::ShowBigSkillTip(Tr(skill->name), skill_tip_.impacts, level, {x, kSkillTipY}, false,
                                shown);
  } else {
    TipManager::ShowSmallSkillTip(Tr(skill->name), skill_tip_.impacts, level, {x, kSkillTipY},
                                  shown);
  }
}

void InheritancePanels::Clear() const {
  HOTFIX(this);
  for (const bool broken : {false, true}) {
    for (const bool is_new : {false, true}) {
      // All four figures are released, not just those of the visible layout, since ShowOld fills
      // both old sides whatever the source is.
      view_.Child<HeroDisplayHandle>(Side(broken, is_new) + "Image_HeroBody/Figure")->Dispose();
    }
    view_.Child(Side(broken, true) + "Image_Bg/Rect_SkillTexiao")->DestroyChildren();
  }
}
