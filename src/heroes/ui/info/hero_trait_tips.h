// The tips on what a hero is born with. Each does nothing for a hero without that trait.
#pragma once

#include "engine/base/geometry.h"

struct ConfImpact;
struct ConfSkill;
struct HeroData;

void ShowHeroClassTip(const HeroData& hero);
void ShowHeroFamilyTip(const HeroData& hero);
void ShowHeroRealmTip(const HeroData& hero);
void ShowBreakPassiveSkillTip(const HeroData& hero);
void ShowBreakPassiveSkillTip(const HeroData& hero, Vec2 position);
// On one of the impacts of a hero's resist skill.
void ShowResistTip(const ConfSkill& skill, const ConfImpact& impact);
