// The buttons of the sort menus of hero lists, which every such template names alike.
#pragma once

#include <string>
#include <utility>

#include "heroes/model/hero_list_sort_type.h"

// Each has a highlighted twin, whose name ends in "Or".
inline constexpr std::pair<HeroListSortType, const char*> kHeroSortButtons[] = {
    {HeroListSortType::Power, "gameButton_SortByPower"},
    {HeroListSortType::Element, "gameButton_SortByElement"},
    {HeroListSortType::Name, "gameButton_SortByName"},
    {HeroListSortType::Class, "gameButton_SortByClass"},
};

inline std::string Highlighted(std::string button) { return button.append("Or"); }
