// The count on the bag's badge, to which items, troops and artifacts all contribute.
#pragma once

#include "ui/widgets/badges/red_dot.h"

inline void RaiseBagBadge() {
  RedDotManager::Instance().SetPoint(RedDotType::Bag, 1, RedDotManager::kAdd);
}

inline void LowerBagBadge() {
  RedDotManager::Instance().SetPoint(RedDotType::Bag, 1, RedDotManager::kSubtract);
}
