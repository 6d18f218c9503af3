/*
 * Fills one page with a hero's special skill or its passive talent skill, and keeps the scroll
 * hints in step with the text. SetData picks the skill and its levels, switches the parts that
 * belong to one kind, and hands the described lines to setSkillInfo. That method rebuilds the rows
 * and measures them, and the result in overflows_ decides whether later scroll events show hints
 * at all.
 */
#include "heroes/ui/skills/special_info_item.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/icon_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_talent_class_relation.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/hero_prospects.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/lists/custom_nested_scroll_rect.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr float kViewportHeight = 232;
// Between these two offsets the hints point both ways.
constexpr float kScrolledFromTop = 2;
constexpr float kScrolledToEnd = 80;

struct LearnedSkill {
  int id;
  int level;
  int max_level;
};

// A summon preview shows the special skill at its highest level instead of the hero's present one.
// A talent is read from the hero in each mode, and its highest level is 0 when the hero has no
// talent limits.
LearnedSkill SkillOf(const HeroData& hero, SkillType type, OpenHeroInfoType mode) {
  if (type == SkillType::Talent) {
    const auto limits = hero.ConfTalentClassRelation;
    return {hero.passiveSkillId, hero.passiveSkillLevel, limits ? limits->maxPassiveSkillLevel : 0};
  }
  const int max_level = hero.ConfHero->skillMaxLv;
  return {hero.ConfHero->specialSkill,
          IsSummonPreview(mode) ? max_level : hero.Dhero->getSkillLevel(), max_level};
}

float ManaFontSize(std::string_view texts) {
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so leaving them out
  // counts characters and not bytes. The two bytes C3 A9, for example, count as one.
  const auto starts_character = [](char byte) { return (byte & 0xC0) != 0x80; };
  const auto characters = std::ranges::count_if(texts, starts_character);
  // The longer the text, the smaller the font: 25 characters give 30, 26 to 35 give 25, and 36 or
  // more give 20.
  if (characters >= 36) return 20;
  return characters >= 26 ? 25 : 30;
}

}  // namespace

void SpecialInfoItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Scroll", scroll_);
  fields("Rect_SkillInfo", rows_.list);
  fields("Rect_SkillIntroduce", rows_.row_model);
  fields("Rect_SkillIntroduce_duan", rows_.title_model);
}

void SpecialInfoItem::OnCreate() {
  HOTFIX(this);
  scroll_->on_scrolled.Add(this, &SpecialInfoItem::handleScrollView);
}

void SpecialInfoItem::InitUI(Ref<ScrollView> parentScroll) {
  HOTFIX(this, parentScroll);
  // The outer scroll view is made known to this one, as the page can sit inside a list that
  // scrolls too.
  scroll_->SetParentScrollRect(std::move(parentScroll));
}

void SpecialInfoItem::SetData(SkillType skillType, const HeroData& heroData,
                              OpenHeroInfoType openHeroInfoType, SkillView view) {
  HOTFIX(this, skillType, heroData, openHeroInfoType, view);
  const Node& page = GetNode();
  const bool is_talent = skillType == SkillType::Talent;
  const auto [id, level, max_level] = SkillOf(heroData, skillType, openHeroInfoType);
  // These parts belong to the special skill. They are switched on each call because the same page
  // is refilled when the tab changes.
  for (const char* name : {"Text_ManaBg", "Text_SpecialSkillMaNaSpeed", "SpecialSkillIconGroup"}) {
    page.Child(name)->SetActive(!is_talent);
  }
  page.Child("TalentIconGroup")->SetActive(is_talent);
  // A talent below level 1 is not yet active, and the same limit makes its impacts grey through
  // the last argument of setSkillInfo.
  page.Child("Text_TalentInactivated")->SetActive(is_talent && level < 1);

  const auto skill = ConfSkill::Get(id);
  // Without a config entry only the switches above take effect.
  if (!skill) return;
  ShowIcon(*skill, is_talent);
  ShowManaType(heroData);
  page.Child<Label>("Text_SpecialSkillName")->SetText(Tr(skill->name));
  page.Child<Label>("Text_SpecialSkillLevel")->SetText(FormatShown("{0}/{1}", level, max_level));
  page.Child<Label>("Text_SpecialSkillLevel1")->SetText(NumHelper::WholeNumber(level));
  setSkillInfo(DescribeSkill(*skill, {view, level, heroData.Attack, is_talent}), level >= 1);
}

void SpecialInfoItem::ShowIcon(const ConfSkill& skill, bool is_talent) {
  HOTFIX(this, skill, is_talent);
  const Node& page = GetNode();
  if (is_talent) {
    return SetIcon(page.Child<Image>("TalentIconGroup/Icon"), IconType::Talent, skill.icon);
  }
  IconUtil::SetHeroSkillIcon(page.Child<Image>("Image_SpecialSkill"), skill.icon);
  const Ref<Image> link = page.Child<Image>("Image_Skill_Line");
  // The link picture is hidden for a skill without one, so that the picture of an earlier skill
  // does not remain.
  link->GetNode().SetActive(!skill.iconLink.empty());
  if (!skill.iconLink.empty()) SetIcon(link, IconType::Buff, skill.iconLink);
}

void SpecialInfoItem::ShowManaType(const HeroData& hero) {
  HOTFIX(this, hero);
  const Ref<Label> caption = GetNode().Child<Label>("Text_ManaBg");
  const Ref<Label> speed = GetNode().Child<Label>("Text_SpecialSkillMaNaSpeed");
  speed->SetText(Tr(hero.ConfHero->manaType));
  // The caption and the value are measured as one text and share the size, so a long value also
  // shrinks its caption. The new value must be set before this line reads it.
  const float size = ManaFontSize(caption->Text() + speed->Text());
  caption->SetFontSize(size);
  speed->SetFontSize(size);
}

void SpecialInfoItem::setSkillInfo(const SkillLines& lines, bool is_learned) {
  HOTFIX(this, lines, is_learned);
  rows_.Show(lines, is_learned);
  Node& content = *scroll_->Content();
  content.SetPosition({0, 0});
  // The content's height is valid only after the layout has been rebuilt with the new rows, so
  // this has to come before the measurement.
  RebuildLayoutNow(content);
  // Text of exactly 232 still fits and gets no hints.
  overflows_ = content.Size().y > kViewportHeight;
  // The content has just been moved back to the top, so there is nothing above and, if it
  // overflows, more below.
  ShowScrollHints(false, true);
}

void SpecialInfoItem::handleScrollView() {
  HOTFIX(this);
  const float y = scroll_->Content()->Position().y;
  // An offset of 1 lights the lower hint, 50 lights both, and 81 lights the upper one.
  ShowScrollHints(y >= kScrolledFromTop, y != kScrolledFromTop && y <= kScrolledToEnd);
}

// Each direction has a plain and a lit triangle, of which one is shown while the text overflows.
// When it fits, all four are hidden, whatever the arguments say.
void SpecialInfoItem::ShowScrollHints(bool more_above, bool more_below) {
  HOTFIX(this, more_above, more_below);
  const Node& page = GetNode();
  page.Child("Image_UpTriangle")->SetActive(overflows_ && !more_above);
  page.Child("Image_UpLightTriangle")->SetActive(overflows_ && more_above);
  page.Child("Image_DownTriangle")->SetActive(overflows_ && !more_below);
  page.Child("Image_DownLightTriangle")->SetActive(overflows_ && more_below);
}

void SpecialInfoItem::SetColor(const ConfRelation& confRelation) {
  HOTFIX(this, confRelation);
  // One colour goes to a whole group of parts, each of which must be a Graphic under the page.
  const auto tint = [this](std::string_view color, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      GetNode().Child<Graphic>(name)->SetTint(TextUtil::GetColorFromHtml(color));
    }
  };
  tint(confRelation.cardTextLight, {"Text_SpecialSkillName", "Text_SpecialSkillLevel",
                                    "Text_SpecialSkillMaNaSpeed", "Text_TalentInactivated"});
  tint(confRelation.cardTextDeep, {"Text_LevelBg", "Text_ManaBg"});
  tint(confRelation.troopFrameColor, {"Image_SkillBg"});
}

void SpecialInfoItem::TintScrollHints(Color color) {
  HOTFIX(this, color);
  // The hints are found by their place under ScrollHints, so a picture added there is tinted as
  // well.
  for (const Ref<Image>& hint : GetNode().Child("ScrollHints")->GetAllInChildren<Image>()) {
    hint->SetTint(color);
  }
}
