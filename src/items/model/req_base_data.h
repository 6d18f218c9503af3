// One line of a cost: what is needed, and how much of it the player had when the line was made.
#pragma once

#include <string>

#include "assets/icons/icon_type.h"

struct ReqBaseData {
  // `type` also says which table `list_id` is a key of.
  ReqBaseData(int list_id, int need_num, ::IconType type);

  std::string getIconName(::IconType type) const;
  // Only resources and items are counted.
  int getHaveNum(::IconType type) const;

  int ListID;
  int NeedNum;
  ::IconType IconType;
  std::string IconName;
  int HaveNum;
};
