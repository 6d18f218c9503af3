// The buildings that fit an empty slot. The reply to a successful request closes it.
#pragma once

#include "home/params.h"
#include "home/ui/windows/building_offer.h"

class ConstrustListItemScript final : public BuildingOfferRow {
 public:
  void InitUI(const ConfBuilding& data, int gridid);

 private:
  void onhandleClick() override;

  int building_sn_ = 0;
  int gridID = 0;
};

class Window_ConstrustListScript final : public BuildingOfferWindow {
 public:
  using Param = ConstrustListParam;

 private:
  void OnData() override;
  void OnClose() override;
  void UpdateConstrustListItem(int index, ConstrustListItemScript& item);

  std::vector<Ptr<const ConfBuilding>> confBuildings;
};
