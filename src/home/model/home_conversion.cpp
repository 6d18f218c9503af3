// Turning a building into another kind. The old one is parked as a backup, with its level.

#include <algorithm>

#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_convert_building.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "home/model/build_queue_model.h"
#include "home/model/home_model.h"
#include "mines/model/mine_battle_model.h"
#include "net/net.h"
#include "protocol/buildings.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

using enum eBuildingType;

// Bringing back a parked building uses the rule's second resource and cost, and building a new one
// the first. The rule must not be null here.
ResourcePrice ConvertBuilding::Price() const {
  HOTFIX_RETURN(this);
  const ConfConvertBuilding& rule = *confConvertBuilding;
  if (backUpBuildingData) return {rule.convertResource2, rule.convertCost2};
  return {rule.convertResource, rule.convertCost};
}

// Scans the table and returns its first row that joins the two kinds, or null when there is none.
Ptr<const ConfConvertBuilding> HomeModel::GetConfConvertBuilding(eBuildingType type,
                                                                 int convertList) {
  HOTFIX_RETURN(nullptr, type, convertList);
  for (const ConfConvertBuilding& rule : ConfConvertBuilding::array()) {
    if (rule.buildingClass == static_cast<int>(type) && rule.convertList == convertList)
      return &rule;
  }
  return nullptr;
}

// The target kind is read from the backup that the building turns into. The result is null when
// that backup isn't found or no rule joins the two kinds, and JumpCDGem relies on this to fall
// back.
Ptr<const ConfConvertBuilding> HomeModel::RunningConversion(const HomeBuildingData& building,
                                                            int backupId) const {
  HOTFIX_RETURN(this, building, backupId);
  const BuildingRecord backup = GetBackupBuildingByBId(backupId);
  return backup ? GetConfConvertBuilding(building.buildingType, backup->buildingClass()) : nullptr;
}

// For each rule of this kind, offers the parked buildings that can be brought back and, for a
// building of the basic rank, a new one if the limit leaves room. A target with a null backup
// stands for a new building.
std::vector<ConvertBuilding> HomeModel::GetConvertBuildings(eBuildingType type,
                                                            int buildingRank) const {
  HOTFIX_RETURN(this, type, buildingRank);
  constexpr int kBasicRank = 1;
  std::vector<ConvertBuilding> targets;
  for (const ConfConvertBuilding& rule : ConfConvertBuilding::array()) {
    if (rule.buildingClass != static_cast<int>(type)) continue;
    const auto kind = static_cast<eBuildingType>(rule.convertList);
    int owned = GetBuildingCount(kind);
    for (const BuildingRecord& backup : backups_.OfType(kind)) {
      // A backup below the rule's level is neither offered nor counted as owned.
      if (backup->level < rule.convertNeedLevel2) continue;
      // Counted before the busy test, so a backup still at work takes up the limit though it can't
      // be chosen.
      ++owned;
      if (!backup->IsBusy()) targets.push_back({backup, backup->config, &rule});
    }
    // With a limit of 3, a count of 1 and two backups of sufficient level, owned is 3 and no new
    // building is offered.
    if (buildingRank == kBasicRank && owned < GetBuildingMaxCount(kind)) {
      targets.push_back({nullptr, GetFirstConfig(kind), &rule});
    }
  }
  // A target without a table row can't be shown or sent. These must go before the search below,
  // which reads buildingConfig of the targets.
  std::erase_if(targets, [](const ConvertBuilding& each) { return !each.buildingConfig; });

  if (!ApplicationModel::Instance().AlchemyLabConversionSwitch()) {
    const auto lab = std::ranges::find(targets, static_cast<int>(AlchemyLab), [](const auto& each) {
      return each.buildingConfig->buildingClass;
    });
    if (lab != targets.end()) targets.erase(lab);
  }
  return targets;
}

bool HomeModel::IsShowConvert(const HomeBuildingData& building) const {
  HOTFIX_RETURN(this, building);
  const ApplicationModel& switches = ApplicationModel::Instance();
  // The forge and the artifact furnace depend on one switch, and the other kinds on another.
  const bool is_workshop =
      building.buildingType == Forge || building.buildingType == ArtifactFurnace;
  if (!(is_workshop ? switches.ConvertSwitch() : switches.ExchangeNewBuildingSwitch()))
    return false;
  if (!building.confBuildingClass) return false;
  const auto targets =
      GetConvertBuildings(building.buildingType, building.confBuildingClass->buildingRank);
  // One target is enough, but it must meet both conditions itself: the stronghold's level for
  // showing it and this building's level for converting.
  return std::ranges::any_of(targets, [&](const ConvertBuilding& target) {
    return target.confConvertBuilding->showNeedCastlLevel <= StrongholdLevel() &&
           target.confConvertBuilding->convertNeedLevel <= building.level;
  });
}

void HomeModel::CSConvertBuilding(int buildingId, const ConvertBuilding& target) {
  HOTFIX(this, buildingId, target);
  // The closure copies the id and target, so it doesn't depend on the caller's reference if it
  // runs later.
  BuildQueueModel::Instance().WithBuilder(
      {this, [=, this] { SendConvertBuilding(buildingId, target); }});
}

void HomeModel::SendConvertBuilding(int buildingId, const ConvertBuilding& target) {
  HOTFIX(this, buildingId, target);
  const auto& [backup, row, rule] = target;
  // Must come before Price, which reads the rule without a check.
  if (!row || !rule) return;
  // When the resource is short, the exchange window takes over with the building and target row as
  // parameters, and the plain request isn't sent.
  if (!CanPayOrOfferExchange(target.Price(), ExchangeFunc::kConvertBuilding, {buildingId, row->sn}))
    return;
  msg::CSConvertBuilding request;
  request.setBuildingId(buildingId);
  request.setConvertConfId(row->sn);
  // An id of 0 goes out when there is no backup to bring back.
  request.setTargetBuildingId(backup ? backup->buildingId : 0);
  Net::Send(request, true);
}

void HomeModel::SCConvertBuildingResult(const msg::SCConvertBuildingResult& reply) {
  HOTFIX(nullptr, reply);
  LogInfo(R"(#dizi# {{"ret":{},"buildingId":{},"convertConfId":{}}})", reply.getRet(),
          reply.getBuildingId(), reply.getConvertConfId());
  // Any other result leaves the window open. The buildings themselves change in
  // SCBackupBuildingUpdate, not here.
  if (reply.getRet() == 0) WindowManager::HideWindow(WindowType::Window_BuildingConvert);
}

void HomeModel::SCBackupBuildingInit(const msg::SCBackupBuildingInit& init) {
  HOTFIX(this, init);
  for (const msg::DCommonBuilding& building : init.getBuilding()) SetBackupBuilding(building);
}

// Applies the parts that the message carries; absent records and ids of 0 are skipped. Backups are
// settled first, then the old building leaves the placed ones, and the new one comes last.
void HomeModel::SCBackupBuildingUpdate(const msg::SCBackupBuildingUpdate& update) {
  HOTFIX(this, update);
  if (update.getModBackup()) SetBackupBuilding(*update.getModBackup());
  if (update.getAddBackup()) SetBackupBuilding(*update.getAddBackup());
  if (update.getDelBackup() > 0) backups_.Remove(update.getDelBackup());
  if (update.getDel() > 0) {
    // Goes before the addition below, because BuildingStore gives a newcomer the place that was
    // vacated last.
    placed_.Remove(update.getDel());
    // At once, so that the scene frees the slot before the newcomer takes it.
    NotifyImmediate(ApplicationCMD::CONVERT_SUCESS_DEL, update.getDel());
  }
  if (update.getAdd()) {
    // The building is stored while the argument is worked out, so the model already has it when
    // the notice goes out.
    Notify(ApplicationCMD::CONVERT_SUCESS_ADD, SetBuilding(*update.getAdd())->buildingId);
    MineBattleModel::CheckMineWar1Accwiz();
  }
}
