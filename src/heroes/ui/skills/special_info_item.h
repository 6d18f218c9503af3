// One page about a hero's special skill or its talent: icon, name, level and a text that scrolls.
#pragma once

#include "engine/base/color.h"
#include "heroes/params.h"
#include "heroes/ui/skills/skill_rows.h"

class CustomNestedScrollRect;
class ScrollView;
struct ConfRelation;

enum class SkillType { SpecialSkill, Talent };

class SpecialInfoItem final : public Component {
 public:
  // Sideways drags on the text go to `parentScroll`.
  void InitUI(Ref<ScrollView> parentScroll);
  void SetData(SkillType skillType, const HeroData& heroData, OpenHeroInfoType openHeroInfoType,
               SkillView view = SkillView::kPage);
  void SetColor(const ConfRelation& confRelation);
  void TintScrollHints(Color color);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  void ShowIcon(const ConfSkill& skill, bool is_talent);
  void ShowManaType(const HeroData& hero);
  void setSkillInfo(const SkillLines& lines, bool is_learned);
  void handleScrollView();
  void ShowScrollHints(bool more_above, bool more_below);

  Ref<CustomNestedScrollRect> scroll_;
  SkillRows rows_;
  bool overflows_ = false;
};
