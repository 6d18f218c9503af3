// The tips on what a hero is born with. Each does nothing for a hero without that trait.
#pragma once

struct ConfImpact;
struct ConfSkill;
struct HeroData;

void ShowHeroClassTip(const HeroData& hero);
void ShowHeroFamilyTip(const HeroData& hero);
void ShowHeroRealmTip(const HeroData& hero);
void ShowBreakPassiveSkillTip(const HeroData& hero);
// On one of the impacts of a hero's resist skill.
void ShowResistTip(const ConfSkill& skill, const ConfImpact& impact);
