// Resolving heroes: which may go, in what order the list shows them, and what each gives and costs
// at the level of the college.
#pragma once

#include <optional>
#include <vector>

#include "heroes/model/hero_data.h"
#include "heroes/model/hero_list_sort_type.h"

// 1 for a hero that may be resolved, 0 for one the list blocks.
int BreakUpSort(const HeroData& hero);
// Heroes that may go come first in every order.
HeroList SortForResolve(const HeroList& heroes, HeroListSortType type);

// What resolving one hero gives and costs.
struct ResolveShare {
  int item_sn = 0;  // The class item.
  int count = 0;
  int food = 0;
  int iron = 0;
};
// Nothing for a hero whose class, class item or resolve row the tables lack.
std::optional<ResolveShare> ResolveShareOf(const HeroData& hero);

// The functions of CSExchangeFunc that buy what a resolve lacks and resolve.
struct ResolveExchangeFunc {
  static constexpr int kFoodAndIron = 11;
  static constexpr int kOneResource = 12;
};

void SendResolveHeroes(const std::vector<int>& hero_ids);
