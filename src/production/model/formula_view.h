// One formula as one building of the training ground's kind sees it (the training ground and the
// artifact furnace): its state, and what the player's holdings would be after the units that a
// row adds to or takes from the queue before it sends the count.
#pragma once

#include <algorithm>
#include <climits>
#include <memory>

#include "config/tables/conf_game_resource.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "engine/base/ptr.h"
#include "home/model/building_tip_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "production/model/formula_costs.h"
#include "production/model/production_state.h"

// `Model` has GetBuildingTimeData, IsResearching and IsResearchComplete; `Row` the columns of a
// training formula; `outputs` of the snapshot are the units that wait to be collected.
template <class Derived, class Model, class Snapshot, class Row>
class FormulaView : public FormulaCosts, public std::enable_shared_from_this<Derived> {
 public:
  int CanNum() const { return m_CanNum; }
  // False before it is bound.
  bool HasFormula() const { return static_cast<bool>(m_Formula); }

  int Id = 0;
  int StartTime = 0;
  int EndTime = 0;

 protected:
  // The building's snapshot must have been timed.
  void Bind(std::shared_ptr<Snapshot> snapshot, int buildingLevel, Ptr<const Row> formula) {
    m_Snapshot = std::move(snapshot);
    m_BuildingId = m_Snapshot->getBuilding()->getBuildingId();
    m_BuildingLevel = buildingLevel;
    m_BuildingTimeData = Model::Instance().GetBuildingTimeData(m_BuildingId);
    // A snapshot that was never timed counts as idle now.
    const int now = PlayerInfoModel::Instance().CurrentTimestamp();
    StartTime = m_BuildingTimeData ? m_BuildingTimeData->startTime : now;
    EndTime = m_BuildingTimeData ? m_BuildingTimeData->endTime : now;
    m_Formula = std::move(formula);
    Id = m_Formula->sn;
    InitCosts();
  }

  void InitCosts() {
    const Row& row = *m_Formula;
    m_CanNum = SetItemCosts(row.produceCostItem, row.produceCostItemNum);
    tokens_.clear();
    for (const auto& [res, need] : {std::pair{row.produce1Resource, row.produce1ResourceNum},
                                    std::pair{row.produce2Resource, row.produce2ResourceNum}}) {
      const auto resource = ConfGameResource::Get(res);
      if (!resource) continue;
      const std::string& type = resource->resType;
      const int have = PlayerModel::Instance().GetTokForString(type);
      if (need > 0) m_CanNum = std::min(m_CanNum, have / need);
      tokens_.try_emplace(type, ItemData{.Type = type, .CurNum = have, .NeedNum = need});
    }
  }

  template <class Outputs>
  CraftState State(const Outputs& waiting) const {
    const Model& model = Model::Instance();
    const Snapshot& snapshot = *m_Snapshot;
    const int left = EndTime - PlayerInfoModel::Instance().CurrentTimestamp();
    if (m_BuildingLevel < m_Formula->trainLevel) return CraftState::Lock;
    if (snapshot.getResearchId() >= 1 && snapshot.getResearchId() == Id)
      return left < 1 ? CraftState::ResearchDone : CraftState::Researching;
    if (model.IsResearching(Id)) return CraftState::ResearchWaiting;
    if (!model.IsResearchComplete(m_BuildingId, Id)) return CraftState::Research;
    if (snapshot.getResearchId() >= 1) return CraftState::Craft;
    if (snapshot.getBuildId() >= 1 && snapshot.getBuildId() != Id) return CraftState::Craft;
    if (snapshot.getBuildId() == Id && left > 0) return CraftState::Crafting;
    return waiting.empty() ? CraftState::Craft : CraftState::CraftDone;
  }

  // -1 for one more unit, +1 for one fewer, 0 only to tell the windows.
  void Change(int units) {
    Shift(units);
    EndTime = SaturateCast<int>(int64_t{EndTime} - int64_t{units} * m_Formula->produceCostTime);
    Notify(ApplicationCMD::REFRESH_TRAIN_TOKEN, this->shared_from_this());
  }

  // Whether the food or trainees that would be left pass their storage, or meet it already.
  bool IsOverStorage(bool with_one_more) const {
    const PlayerModel& player = PlayerModel::Instance();
    const auto over = [&](const char* type, int64_t capacity) {
      const auto line = tokens_.find(type);
      if (line == tokens_.end()) return false;
      const int64_t amount = int64_t{line->second.CurNum};
      return with_one_more ? amount + line->second.NeedNum > capacity : amount >= capacity;
    };
    return over("Food", player.Max_Food()) || over("Recruit", player.Max_PeopleNum());
  }

  int m_CanNum = INT_MAX;
  std::shared_ptr<Snapshot> m_Snapshot;
  int m_BuildingId = 0;
  int m_BuildingLevel = 0;
  BuildingTipModel::Timer m_BuildingTimeData;
  Ptr<const Row> m_Formula;
};
