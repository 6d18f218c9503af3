#include "production/model/train_data.h"

#include <algorithm>

#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/train_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"

void TrainData::SetTrainData(std::shared_ptr<msg::SCBuildingTrain> snapshot, int buildingLevel,
                             Ptr<const ::ConfTrainningFormula> formula) {
  m_SCBuildingTrain = std::move(snapshot);
  m_BuildingLevel = buildingLevel;
  m_ConfTrainningFormula = std::move(formula);
  m_BuildingId = m_SCBuildingTrain->getBuilding()->getBuildingId();
  m_BuildingTimeData = TrainModel::Instance().GetBuildingTimeData(m_BuildingId);
  // A snapshot that was never timed counts as idle now.
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  StartTime = m_BuildingTimeData ? m_BuildingTimeData->startTime : now;
  EndTime = m_BuildingTimeData ? m_BuildingTimeData->endTime : now;
  Id = m_ConfTrainningFormula->sn;
  InitCosts();
}

TrainState TrainData::TrainState() const {
  const TrainModel& model = TrainModel::Instance();
  const msg::SCBuildingTrain& snapshot = *m_SCBuildingTrain;
  const int left = EndTime - PlayerInfoModel::Instance().CurrentTimestamp();
  if (m_BuildingLevel < m_ConfTrainningFormula->trainLevel) return TrainState::Lock;
  if (snapshot.getResearchId() >= 1 && snapshot.getResearchId() == Id)
    return left < 1 ? TrainState::ResearchDone : TrainState::Researching;
  if (model.IsResearching(Id)) return TrainState::ResearchWaiting;
  if (!model.IsResearchComplete(m_BuildingId, Id)) return TrainState::Research;
  if (snapshot.getResearchId() >= 1) return TrainState::Train;
  if (snapshot.getBuildId() >= 1 && snapshot.getBuildId() != Id) return TrainState::Train;
  if (snapshot.getBuildId() == Id && left > 0) return TrainState::Training;
  return snapshot.getHeroIds().empty() ? TrainState::Train : TrainState::TrainDone;
}

void TrainData::InitCosts() {
  const ::ConfTrainningFormula& row = *m_ConfTrainningFormula;
  m_CanTrainNum = SetItemCosts(row.produceCostItem, row.produceCostItemNum);
  tokens_.clear();
  for (const auto& [res, need] : {std::pair{row.produce1Resource, row.produce1ResourceNum},
                                  std::pair{row.produce2Resource, row.produce2ResourceNum}}) {
    const auto resource = ConfGameResource::Get(res);
    if (!resource) continue;
    const std::string& type = resource->resType;
    const int have = PlayerModel::Instance().GetTokForString(type);
    if (need > 0) m_CanTrainNum = std::min(m_CanTrainNum, have / need);
    tokens_.try_emplace(type, ItemData{.Type = type, .CurNum = have, .NeedNum = need});
  }
}

void TrainData::ChangeTrainData(int units) {
  Shift(units);
  EndTime = SaturateCast<int>(int64_t{EndTime} -
                              int64_t{units} * m_ConfTrainningFormula->produceCostTime);
  Notify(ApplicationCMD::REFRESH_TRAIN_TOKEN, shared_from_this());
}

bool TrainData::IsTokenMax() const {
  const PlayerModel& player = PlayerModel::Instance();
  const auto over = [this](const char* type, int64_t capacity) {
    const auto line = tokens_.find(type);
    return line != tokens_.end() && int64_t{line->second.CurNum} + line->second.NeedNum > capacity;
  };
  return over(TokenType::Food, player.Max_Food()) ||
         over(TokenType::Recruit, player.Max_PeopleNum());
}
