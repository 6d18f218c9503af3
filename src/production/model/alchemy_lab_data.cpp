/*
 * Joins one formula with the server's record of its building and works out from both what can be
 * done with it. SetAlchemyLabData has to come first, since CraftState and FinishedNum read the
 * record it stores.
 */
#include "production/model/alchemy_lab_data.h"

#include <algorithm>

#include "config/tables/conf_craft_formula.h"
#include "player/model/player_info_model.h"
#include "production/model/alchemy_lab_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"

void AlchemyLabData::SetAlchemyLabData(std::shared_ptr<msg::SCBuildingSmelter> buildingCraft,
                                       int buildingLevel,
                                       Ptr<const ::ConfCraftFormula> confCraftFormula) {
  HOTFIX(this, buildingCraft, buildingLevel, confCraftFormula);
  m_SCBuildingCraft = std::move(buildingCraft);
  m_BuildingId = m_SCBuildingCraft->getBuilding()->getBuildingId();
  // Read before the call below, which moves confCraftFormula away while its other argument still
  // needs the number.
  const int sn = confCraftFormula->sn;
  BindFormula(buildingLevel, std::move(confCraftFormula),
              AlchemyLabModel::Instance().GetBuildingTimeData(sn));
}

CraftState AlchemyLabData::CraftState() const {
  HOTFIX_RETURN(this);
  const msg::SCBuildingSmelter& lab = *m_SCBuildingCraft;
  if (m_BuildingLevel < ConfCraftFormula().craftLevel) return CraftState::Lock;
  if (lab.getResearchId() > 0 && lab.getResearchId() == CraftId)
    return lab.getResearchLeftTime() < 1 ? CraftState::ResearchDone : CraftState::Researching;
  // Reached when this formula is not the one in research, so a missing unlock means that research
  // has yet to start.
  if (std::ranges::count(lab.getUnlockIds(), CraftId) == 0) return CraftState::Research;
  if (AlchemyLabModel::IsContainValue(lab, CraftId)) {
    // In whole time units, an EndTime of 100 gives Crafting at 99, where 1 is left, and CraftDone
    // from 100 on.
    return EndTime - PlayerInfoModel::Instance().CurrentTimestamp() < 1 ? CraftState::CraftDone
                                                                        : CraftState::Crafting;
  }
  // Finished pieces count here once none of this formula is in work; before that, the end time
  // alone decides.
  if (FinishedNum() > 0) return CraftState::CraftDone;
  return CraftState::Craft;
}

int AlchemyLabData::FinishedNum() const {
  HOTFIX_RETURN(this);
  return static_cast<int>(std::ranges::count(m_SCBuildingCraft->getItemSmlterSn(), CraftId));
}

void AlchemyLabData::ChangeAlchemyLabData(int state) {
  HOTFIX(this, state);
  ChangeCraftData(state);
}
