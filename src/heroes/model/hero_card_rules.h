// Whether a hero may be picked where its card is shown, and what picking it does to the selection.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "heroes/model/hero_selection.h"
#include "heroes/params.h"

enum class HeroUseType { NONE, HERO_EVOLUTION_UNUSE };

// Where a card is, and what its window asks of the hero.
struct HeroCardUse {
  static constexpr int kAnyStar = std::numeric_limits<int>::max();

  OpenHeroInfoType context = OpenHeroInfoType::None;
  // True for the cards to choose from, false for a hero that is already in its place.
  bool show_team = false;
  int limit_star = kAnyStar;
  int special_attack_sn = 0;
  HeroUseType use_type = HeroUseType::NONE;
};

struct HeroCardState {
  std::string blocked = {};  // Why the hero cannot be picked, as a ready text; empty if it can.
  bool picked = false;
  bool question = false;
  bool down = false;
};

inline constexpr char kHeroDispatchedKey[] = "UI_dispatch_desc_003";

HeroCardState JudgeHeroCard(const HeroData& hero, const HeroCardUse& use);

// The tests of a ConfSpecialAttack row. A missing row or an empty list lets every hero pass.
bool isTalentClass(int special_sn, const HeroData& hero);
bool isElementColor(int special_sn, const HeroData& hero);
bool isTournamentElementColor(int special_sn, const HeroData& hero);
bool isExpCard(const HeroData& hero);

// The key of the tip that says why a pick is refused, which is empty when it goes without saying.
using PickRefusal = std::optional<std::string>;

// Adds the hero, or takes it out if it is there.
PickRefusal ToggleMaterial(HeroSelection::Materials& materials, const HeroPtr& hero);
PickRefusal RefuseEvolutionPick(const HeroData& hero, bool picked);
