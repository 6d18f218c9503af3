// One formula as one alchemy lab sees it: its state, and what the player's holdings would be after
// the units that a row gives back before the server confirms it. The costs work as the forge's.
//
// Event: REFRESH_CRAFT_TOKEN with the std::shared_ptr<CraftData>, after each change.
#pragma once

#include "production/model/craft_data.h"

class AlchemyLabData final : public CraftData {
 public:
  // The formula's times are the lab's record of it.
  void SetAlchemyLabData(std::shared_ptr<msg::SCBuildingSmelter> buildingCraft, int buildingLevel,
                         Ptr<const ::ConfCraftFormula> confCraftFormula);

  ::CraftState CraftState() const override;
  void ChangeAlchemyLabData(int state);
  // The formula's finished entries that wait to be collected.
  int FinishedNum() const;

 private:
  std::shared_ptr<msg::SCBuildingSmelter> m_SCBuildingCraft;
};
