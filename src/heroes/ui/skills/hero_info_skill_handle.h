// A skill section with tabs in the place of pages, and with growth buttons of its own. Its root is
// a copy of Window_Hero/HeroSkillSection.
#pragma once

#include "heroes/ui/skills/special_info_item.h"
#include "ui/framework/view_base.h"

class HeroInfoSkillHandle final : public ViewBase {
 public:
  // The host has the marks "Text_Max" and "MaxLevelTipObj", which the section switches.
  HeroInfoSkillHandle(const ViewBase& heroInfoScript, Ref<Node> root, Action closeAction);

  void Open(HeroPtr hero, OpenHeroInfoType mode);
  void Close();
  void SetColor(const ConfRelation& confRelation);

 private:
  void SwitchTab(SkillType tab);
  void SetSkillGroupInfo();
  void PaintTab(std::string_view button, bool is_current);
  void SetButtonState();

  Ref<Node> max_mark_;
  Ref<Node> max_level_tip_;
  Ref<SpecialInfoItem> page_;
  HeroPtr heroData;
  OpenHeroInfoType openHeroInfoType = OpenHeroInfoType::None;
  SkillType skillType = SkillType::SpecialSkill;
};
