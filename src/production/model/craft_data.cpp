/*
 * Works out one formula's state and how many units the holdings can pay for. Binding sets the
 * formula and its times first, then loads the item and resource costs, each of which can only
 * lower m_CanCraftNum. A row's changes are then made to these local copies and not to the player's
 * holdings, and RefreshCraftTokenData counts again from the changed copies.
 */
#include "production/model/craft_data.h"

#include <algorithm>

#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_game_resource.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/craft_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"

namespace {

// The storage of a resource that comes back only up to it; 0 for one without.
int64_t CapOf(const std::string& type) {
  const PlayerModel& player = PlayerModel::Instance();
  if (type == TokenType::Food) return player.Max_Food();
  if (type == TokenType::Mineral) return player.Max_Mineral();
  return 0;
}

// Tells a resource whose storage is 0 from one that has no storage, which CapOf alone cannot.
bool HasCap(const std::string& type) {
  return type == TokenType::Food || type == TokenType::Mineral;
}

}  // namespace

void CraftData::SetCraftData(std::shared_ptr<msg::SCBuildingCraft> snapshot, int buildingLevel,
                             Ptr<const ::ConfCraftFormula> formula) {
  HOTFIX(this, snapshot, buildingLevel, formula);
  m_SCBuildingCraft = std::move(snapshot);
  // The snapshot and its building must both be there; neither is tested.
  m_BuildingId = m_SCBuildingCraft->getBuilding()->getBuildingId();
  BindFormula(buildingLevel, std::move(formula),
              CraftModel::Instance().GetBuildingTimeData(m_BuildingId));
}

void CraftData::BindFormula(int buildingLevel, Ptr<const ::ConfCraftFormula> formula,
                            BuildingTipModel::Timer time) {
  HOTFIX(this, buildingLevel, formula, time);
  m_BuildingLevel = buildingLevel;
  m_ConfCraftFormula = std::move(formula);
  m_BuildingTimeData = std::move(time);
  // A formula that was never timed counts as idle now.
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  // With both times at now nothing is left to run, so the state cannot come out as Crafting.
  StartTime = m_BuildingTimeData ? m_BuildingTimeData->startTime : now;
  EndTime = m_BuildingTimeData ? m_BuildingTimeData->endTime : now;
  CraftId = m_ConfCraftFormula->sn;
  InitTrainData();
}

// The order of the tests decides: the level lock beats all else, then research, then production.
// The finished count is read last, once no other formula is being built, so it is not taken for
// this formula's while another one runs.
CraftState CraftData::CraftState() const {
  HOTFIX_RETURN(this);
  const CraftModel& model = CraftModel::Instance();
  const msg::SCBuildingCraft& snapshot = *m_SCBuildingCraft;
  const int left = EndTime - PlayerInfoModel::Instance().CurrentTimestamp();
  if (m_BuildingLevel < m_ConfCraftFormula->craftLevel) return CraftState::Lock;
  if (snapshot.getResearchId() >= 1) {
    if (snapshot.getResearchId() == CraftId)
      return left < 1 ? CraftState::ResearchDone : CraftState::Researching;
    // This building researches something else, so the model is asked whether this formula is under
    // research all the same.
    if (model.IsResearching(CraftId)) return CraftState::ResearchWaiting;
    return model.IsResearchComplete(m_BuildingId, CraftId) ? CraftState::Craft
                                                           : CraftState::Research;
  }
  if (model.IsResearching(CraftId)) return CraftState::ResearchWaiting;
  if (!model.IsResearchComplete(m_BuildingId, CraftId)) return CraftState::Research;
  if (snapshot.getBuildId() >= 1 && snapshot.getBuildId() != CraftId) return CraftState::Craft;
  if (snapshot.getBuildId() == CraftId && left > 0) return CraftState::Crafting;
  return snapshot.getItemCnt() > 0 ? CraftState::CraftDone : CraftState::Craft;
}

void CraftData::InitTrainData() {
  HOTFIX(this);
  const ::ConfCraftFormula& row = *m_ConfCraftFormula;
  // Items set the first limit and each resource can lower it: items for 5 units and 300 food at 80
  // a unit give 3.
  m_CanCraftNum = SetItemCosts(row.produceCostItem, row.produceCostItemNum);
  tokens_.clear();
  SetTokenDict(row.produceResource, row.produceResourceNum, -1);
  SetTokenDict(row.produceResource2, row.produceResourceNum2, -1);
}

void CraftData::SetTokenDict(int res, int num, int current) {
  HOTFIX(this, res, num, current);
  // A cost of 0 means none; leaving here also avoids dividing by zero below.
  if (res <= 0 || num <= 0) return;
  const auto resource = ConfGameResource::Get(res);
  if (!resource) return;
  const std::string& type = resource->resType;
  // A negative count asks for the player's own holding; otherwise the caller's changed count is
  // used.
  if (current < 0) current = PlayerModel::Instance().GetTokForString(type);
  m_CanCraftNum = std::min(m_CanCraftNum, current / num);
  tokens_[type] = ItemData{.Type = type, .CurNum = current, .NeedNum = num};
}

void CraftData::RefreshCraftTokenData() {
  HOTFIX(this);
  const ::ConfCraftFormula& row = *m_ConfCraftFormula;
  // The old limit must be dropped first, since the steps below only lower it. A formula without
  // costs keeps INT_MAX.
  m_CanCraftNum = INT_MAX;
  for (const auto& [res, num] : {std::pair{row.produceResource, row.produceResourceNum},
                                 std::pair{row.produceResource2, row.produceResourceNum2}}) {
    const auto resource = ConfGameResource::Get(res);
    if (!resource) continue;
    const auto entry = tokens_.find(resource->resType);
    if (entry != tokens_.end()) SetTokenDict(res, num, entry->second.CurNum);
  }
  RefreshItemInfo();
}

void CraftData::RefreshItemInfo() {
  HOTFIX(this);
  const ::ConfCraftFormula& row = *m_ConfCraftFormula;
  // Lists of different length cannot be paired, so the items then set no limit.
  if (row.produceCostItem.size() != row.produceCostItemNum.size() || row.produceCostItem.empty())
    return;
  for (size_t i = 0; i < row.produceCostItem.size(); ++i) {
    const int id = row.produceCostItem[i];
    const int need = row.produceCostItemNum[i];
    ItemData& entry = items_[id];
    if (need > 0) m_CanCraftNum = std::min(m_CanCraftNum, entry.CurNum / need);
    entry.Id = id;
    entry.NeedNum = need;
  }
}

// A state of 1 gives back the costs of one unit and -1 takes them. m_CanCraftNum is left alone
// here; RefreshCraftTokenData brings it up to date.
void CraftData::ChangeCraftData(int state) {
  HOTFIX(this, state);
  for (auto& [id, entry] : items_)
    entry.CurNum = SaturateCast<int>(int64_t{entry.CurNum} + int64_t{state} * entry.NeedNum);
  for (auto& [type, entry] : tokens_) {
    // Worked out in 64 bits, so the sum cannot overflow before it is narrowed.
    const int64_t changed = int64_t{entry.CurNum} + int64_t{state} * entry.NeedNum;
    if (state < 1 || !HasCap(type)) {
      entry.CurNum = SaturateCast<int>(changed);
    } else if (const int64_t cap = CapOf(type); entry.CurNum < cap) {
      // With a storage of 1000 and a cost of 100, 950 becomes 1000 and not 1050. A holding of 1200
      // is already past the storage and stays as it is, so giving back never lowers it.
      entry.CurNum = SaturateCast<int>(std::min(changed, cap));
    }
  }
  // Time runs against the state: a unit given back brings the end nearer, a unit taken moves it
  // away.
  EndTime =
      SaturateCast<int>(int64_t{EndTime} - int64_t{state} * m_ConfCraftFormula->produceCostTime);
  // The record must be owned by a shared_ptr, or shared_from_this throws.
  Notify(ApplicationCMD::REFRESH_CRAFT_TOKEN, shared_from_this());
}

bool CraftData::IsTokenMax() const {
  HOTFIX_RETURN(this);
  // One full storage is enough; resources without a storage never count, and a formula without
  // resource costs gives false.
  return std::ranges::any_of(tokens_, [](const auto& each) {
    const auto& [type, entry] = each;
    return HasCap(type) && entry.CurNum >= CapOf(type);
  });
}
