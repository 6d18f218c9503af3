/*
 * Works out when farms, mines, the watchtower, training and crafting will be done, and asks the
 * SDK for a local push at that moment. SetLocalNotifation checks the player's push setting; the
 * Set methods then find a remaining time in seconds and hand it to Schedule, which drops what is
 * already due and records the id of the rest. Clear cancels by those recorded ids first and then
 * cancels whatever local pushes remain.
 */
#include "platform/device/local_notifaction_manager.h"

#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "home/model/watchtower_model.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

// The texts are views, so they must outlive the call to Schedule; its callers pass literals.
struct LocalNotifactionManager::Reminder {
  int id;
  int type;
  std::string_view text_key;
  std::string_view log_prefix;
};

namespace {

constexpr int kResource = SDKConstants::NOTIFY_RESOURCE;
constexpr int kNormal = SDKConstants::NOTIFY_NORMAL;

using enum eBuildingType;

// Takes the slowest building of the two types, so the reminder comes when the last one is full,
// not the first. With no such building the result is 0, which Schedule drops.
float LongestToFill(eBuildingType basic, eBuildingType advanced) {
  float longest = 0;
  for (const BuildingRecord& building : HomeModel::Instance().GetBuildings()) {
    if (building->buildingType != basic && building->buildingType != advanced) continue;
    longest = std::max(longest, building->ResourceFullRemainTime());
  }
  return longest;
}

int LongestFunction(eBuildingType type) {
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  // Starting from now keeps the result from going negative: at 1000, timers that end at 900 and
  // 1300 give 300, and no timer at all gives 0.
  int end = now;
  for (const BuildingRecord& building : HomeModel::Instance().GetBuildings(type)) {
    const auto timer = BuildingTipModel::Instance().IsCountDown(building->buildingId);
    if (timer) end = std::max(end, timer->endTime);
  }
  return end - now;
}

}  // namespace

void LocalNotifactionManager::SetLocalNotifation() {
  HOTFIX(this);
  if (!PlayerModel::Instance().PushSetting()) return;
  SetFarmFull();
  SetIronFull();
  SetTowerFull();
  SetTrainAndCraft();
}

void LocalNotifactionManager::Clear() {
  HOTFIX(this);
  // The recorded ids are cancelled and forgotten only while push is on; the general cancel below
  // runs whatever the setting.
  if (PlayerModel::Instance().PushSetting()) {
    for (const int id : local_notify_ids_) SDKManager::Instance().CancelLocalPushOnce(id);
    local_notify_ids_.clear();
  }
  SDKManager::Instance().CancelAllLocalPushOnce();
  LogInfo("CancelAllLocalPushOnce");
}

void LocalNotifactionManager::SetFarmFull() {
  HOTFIX(this);
  Schedule({2001, kResource, "notificationInfo_fram_full", "SetFarmFull  remainTime=== "},
           LongestToFill(Farm, AdvancedFarm));
}

void LocalNotifactionManager::SetIronFull() {
  HOTFIX(this);
  Schedule({2002, kResource, "notificationInfo_iron_full", "SetIronFull  remainTime=== "},
           LongestToFill(Mine, AdvancedMine));
}

void LocalNotifactionManager::SetTowerFull() {
  HOTFIX(this);
  Schedule({2003, kResource, "notificationInfo_tower_full", "SetTowerFull  remainTime=== "},
           WatchtowerModel::Instance().ResourceFullRemainTime());
}

void LocalNotifactionManager::SetTrainAndCraft() {
  HOTFIX(this);
  Schedule({3001, kNormal, "notificationInfo_train_hero_done", "trainRemainTime === "},
           LongestFunction(TrainingCamp));
  // Crafting has an id of its own, so it can be cancelled without touching the training reminder.
  Schedule({3002, kNormal, "notificationInfo_battle_item_done", "craftRemainTime === "},
           LongestFunction(Forge));
}

void LocalNotifactionManager::Schedule(const Reminder& reminder, double seconds) {
  HOTFIX(this, reminder, seconds);
  const int delay = SaturateCast<int>(seconds);
  // Returning here also keeps the id out of the list, which thus names only pushes that were
  // handed to the SDK.
  if (delay < 1) return;
  local_notify_ids_.push_back(reminder.id);
  SDKManager::Instance().LocalPushOnce(reminder.id, reminder.type, "", Tr(reminder.text_key),
                                       delay);
  LogInfo("{}{}", reminder.log_prefix, delay);
}
