/*
 * Gives the shared formula view the training ground's names; SetTrainData must run before
 * TrainState, which reads the snapshot and formula it binds.
 */
#include "production/model/train_data.h"

#include "config/tables/conf_trainning_formula.h"
#include "production/model/train_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"

void TrainData::SetTrainData(std::shared_ptr<msg::SCBuildingTrain> snapshot, int buildingLevel,
                             Ptr<const ::ConfTrainningFormula> formula) {
  HOTFIX(this, snapshot, buildingLevel, formula);
  Bind(std::move(snapshot), buildingLevel, std::move(formula));
}

TrainState TrainData::TrainState() const {
  HOTFIX_RETURN(this);
  // The cast keeps the number, so both enums must stay in step: Craft and Train are both 6.
  return static_cast<::TrainState>(State(m_Snapshot->getHeroIds()));
}

void TrainData::ChangeTrainData(int units) {
  HOTFIX(this, units);
  Change(units);
}

int TrainData::CanTrainNum() const {
  HOTFIX_RETURN(this);
  return CanNum();
}

bool TrainData::IsTokenMax() const {
  HOTFIX_RETURN(this);
  // With 95 food, a unit cost of 10 and room for 100, 105 > 100 gives true.
  return IsOverStorage(true);
}
