// What the grids of material heroes have in common: the recycling list of cards and the sort menu,
// whose nodes every such template names alike.
#pragma once

#include "heroes/model/hero_list_sort_type.h"

class ScrollViewLoop;
class ViewBase;

// Five cards to a row, and enough of them for `count` heroes, twenty at most.
void SetUpMaterialList(ScrollViewLoop& list, int count);
// The menu, and the button of the current order highlighted in it.
void ShowSortMenu(const ViewBase& view, bool shown, HeroListSortType current);
