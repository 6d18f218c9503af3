// What a hero card must know of teams, dispatch tasks and inheritance. The features that own these
// fill in the answers; until then a hero is free and in no team. Heroes and teams go by id.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "heroes/model/hero_data.h"

struct HeroCardFacts final : Singleton<HeroCardFacts> {
  using HeroTest = std::function<bool(const HeroData&)>;

  // Filled by the battle feature.
  struct {
    // In ascending order.
    std::function<std::vector<int>(int hero)> normal_teams = [](int) { return std::vector<int>(); };
    std::function<bool(int hero)> defends_in_war = [](int) { return false; };
    // The team that is being edited, and the hero and the position selected in it; 0 for none.
    std::function<int()> edited = [] { return 0; };
    std::function<int()> operated_hero = [] { return 0; };
    std::function<int()> operated_position = [] { return 0; };
    std::function<bool(int team, int hero)> holds = [](int, int) { return false; };
    // For the tournament and mine war teams: another team of that kind that has the hero.
    std::function<std::optional<int>(int team, int hero)> sibling_holding = [](int, int) {
      return std::nullopt;
    };
    // For the war attack, champion and element quest teams: the hero has had all its turns.
    std::function<bool(int team, const HeroData&)> used_up = [](int, const HeroData&) {
      return false;
    };
  } teams;

  // Filled by the dispatch model.
  struct {
    HeroTest on_another_task = [](const HeroData&) { return false; };
    HeroTest kind_fills_a_slot = [](const HeroData&) { return false; };
  } dispatch;

  // Filled by the inheritance model. `giver_grade` is the heir's grade, which a source below it
  // in grade cannot reach.
  struct {
    HeroTest qualifies = [](const HeroData&) { return true; };
    HeroTest holds = [](const HeroData&) { return false; };
    std::function<int()> giver_grade = [] { return 0; };
    std::function<void(const HeroPtr&)> add = [](const HeroPtr&) {};
  } inheritance;
};
