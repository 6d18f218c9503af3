// Medal ranks, and who may join a restricted team.
#pragma once

struct ConfHero;
struct ConfSpecialAttack;

// The 1-based position of the last ConfRaidRank row that `medals` reaches; at least 1.
int MedalLevel(int medals);

// An empty list in the rule allows every hero.
bool AllowsClass(const ConfSpecialAttack& rule, const ConfHero& hero);
bool AllowsElement(const ConfSpecialAttack& rule, const ConfHero& hero);
bool AllowsElementInTournament(const ConfSpecialAttack& rule, const ConfHero& hero);
