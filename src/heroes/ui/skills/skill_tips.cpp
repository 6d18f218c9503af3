/*
 * Fills the skill tips with a title and the rows of a skill's text, then puts them in place. The
 * public methods turn impact ids or a whole skill into lines for their own kind of view, and pass
 * them to the shared Show. The position is set after Show in each of them.
 */
#include "heroes/ui/skills/skill_tips.h"

#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/widgets/tips/common_tips.h"

namespace {

constexpr float kMonsterTipReach = 200;  // From the middle of the screen.

SkillReading ReadingFor(SkillView view, int level, const HeroPtr& hero) {
  // Without a hero the attack stays unset instead of being 0, so the text code can tell the two
  // cases apart.
  return {view, level, hero ? std::optional(hero->Attack) : std::nullopt};
}

}  // namespace

void SkillTipPanel::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields(TitleLabel(), title_);
  fields("Transform_Info", rows_.list);
  fields("Rect_SkillIntroduce", rows_.row_model);
}

void SkillTipPanel::Show(Text title, const SkillLines& lines) {
  HOTFIX(this, title, lines);
  PlayTipPop(GetNode());
  title_->SetText(title);
  rows_.Show(lines);
  // The layout is rebuilt at once because the new rows change the size of the panel, and the
  // callers place it right afterwards.
  RebuildLayoutNow(GetNode());
}

void SkillTipsScript::InitSkillTipUI(Text skillName, Ids confImpactIDs, int showSkillLevel,
                                     Vec2 position, const HeroPtr& heroData) {
  HOTFIX(this, skillName, confImpactIDs, showSkillLevel, position, heroData);
  Show(skillName,
       DescribeImpacts(confImpactIDs, ReadingFor(SkillView::kSmallTip, showSkillLevel, heroData)));
  GetNode().SetPosition(position);
}

void SkillBigTipsScript::InitSkillTipUI(Text skillName, Ids confImpactIDs, int showSkillLevel,
                                        Vec2 position, bool istask, const HeroPtr& heroData) {
  HOTFIX(this, skillName, confImpactIDs, showSkillLevel, position, istask, heroData);
  Show(skillName,
       DescribeImpacts(confImpactIDs, ReadingFor(SkillView::kBigTip, showSkillLevel, heroData)));
  GetNode().SetPosition(position);
}

void SkillBigTipsScript::InitSkillTipUI2(const ConfSkill& confSkill, int showSkillLevel,
                                         Vec2 position, bool istask, const HeroPtr& heroData) {
  HOTFIX(this, confSkill, showSkillLevel, position, istask, heroData);
  // The name comes from the config as a key, so it is translated and put in capitals here, while
  // InitSkillTipUI shows the text it is given unchanged.
  Show(ToUpper(Tr(confSkill.name)),
       DescribeSkill(confSkill, ReadingFor(SkillView::kBigTip, showSkillLevel, heroData)));
  GetNode().SetPosition(position);
}

void MonsterSkillBigTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  SkillTipPanel::Describe(fields);
  fields("Text_SkillName", Text_SkillName);
}

void MonsterSkillBigTipsScript::InitSkillTipUI(Text monsterName, Text skillName, Ids confImpactIDs,
                                               int skillLevel, Vec2 position, int monsterAtk) {
  HOTFIX(this, monsterName, skillName, confImpactIDs, skillLevel, position, monsterAtk);
  // The skill's name is translated first and then inserted into the translated caption.
  Text_SkillName->SetText(Tr("monster_tips_special_skill_desc_001", Tr(skillName)));
  Show(Tr(monsterName),
       DescribeImpacts(confImpactIDs, {SkillView::kMonsterTip, skillLevel, monsterAtk}));
  Node& panel = GetNode();
  // The world position is set first and read back as a local one, since the limit applies to local
  // coordinates. A local x of 350 becomes 200 and one of -120 stays, while y is left alone.
  panel.SetWorldPosition(position);
  const Vec2 place = panel.Position();
  panel.SetPosition({std::clamp(place.x, -kMonsterTipReach, kMonsterTipReach), place.y});
}
