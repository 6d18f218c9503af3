// The tips that describe one skill. TipManager shows them.
#pragma once

#include "heroes/model/hero_data.h"
#include "heroes/ui/skills/skill_rows.h"

class Label;

class SkillTipPanel : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  using Text = const std::string&;
  using Ids = const std::vector<int>&;

  void Show(Text title, const SkillLines& lines);
  // The label of the title; the monster's tip names it for the monster.
  virtual const char* TitleLabel() const { return "Text_Name"; }

 private:
  Ref<Label> title_;
  SkillRows rows_;
};

// The positions of these two are anchored ones, and the hero may be null.
class SkillTipsScript final : public SkillTipPanel {
 public:
  void InitSkillTipUI(Text skillName, Ids confImpactIDs, int showSkillLevel, Vec2 position,
                      const HeroPtr& heroData);
};

class SkillBigTipsScript final : public SkillTipPanel {
 public:
  void InitSkillTipUI(Text skillName, Ids confImpactIDs, int showSkillLevel, Vec2 position,
                      bool istask, const HeroPtr& heroData);
  void InitSkillTipUI2(const ConfSkill& confSkill, int showSkillLevel, Vec2 position, bool istask,
                       const HeroPtr& heroData);
};

class MonsterSkillBigTipsScript final : public SkillTipPanel {
 public:
  // The names are keys, and the position is in the world.
  void InitSkillTipUI(Text monsterName, Text skillName, Ids confImpactIDs, int skillLevel,
                      Vec2 position, int monsterAtk);
  void Describe(Fields& fields) override;

 private:
  const char* TitleLabel() const override { return "Text_MonsterName"; }

  Ref<Label> Text_SkillName;
};
