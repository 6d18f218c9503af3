// The building slots, and the mist over the areas that are not open yet.
#pragma once

#include "home/model/building_types.h"
#include "home/ui/scene/home_screen_element.h"

class HomeGrid final : public HomeScreenElement {
 public:
  void SetData(int id, Action on_click);

  // The art of the empty slot, which a building hides.
  Ref<Node> GetWastelandObj() const;
  void SetActive(bool state) const;

  int gridId = 0;
  eBuildingGrid gridType = eBuildingGrid::Other;
};

struct HomeGridLockMgr {
  // Covers each locked area, and says on the next one what opens it.
  static void SetGridLockShow(const Node& near_group);
};
