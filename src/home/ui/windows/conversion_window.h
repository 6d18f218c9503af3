// What a building can be turned into. The reply to a successful request closes it.
#pragma once

#include "home/model/home_model.h"
#include "home/params.h"
#include "home/ui/windows/building_offer.h"

class BuildingConvertItemScript final : public BuildingOfferRow {
 public:
  void InitUI(BuildingRecord building, const ConvertBuilding& target);

  void Describe(Fields& fields) override;

 private:
  void onhandleClick() override;

  Ref<Node> Image_BuildFrame;
  Ref<Label> Text_Level;
  BuildingRecord m_BuildingData;
  ConvertBuilding m_ConvertBuilding;
};

class Window_BuildingConvertScript final : public BuildingOfferWindow {
 public:
  using Param = BuildingConvertParam;

 private:
  void OnData() override;
  void UpdateConstrustListItem(int index, BuildingConvertItemScript& item);

  std::vector<ConvertBuilding> targets_;
};
