#include "platform/device/local_notifaction_manager.h"

#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"

struct LocalNotifactionManager::Reminder {
  int id;
  int type;
  std::string_view text_key;
  std::string_view log_prefix;
};

namespace {

constexpr int kResource = SDKConstants::NOTIFY_RESOURCE;
constexpr int kNormal = SDKConstants::NOTIFY_NORMAL;

}  // namespace

void LocalNotifactionManager::SetLocalNotifation() {
  if (!PlayerModel::Instance().PushSetting()) return;
  SetFarmFull();
  SetIronFull();
  SetTowerFull();
  SetTrainAndCraft();
}

void LocalNotifactionManager::Clear() {
  if (PlayerModel::Instance().PushSetting()) {
    for (const int id : local_notify_ids_) SDKManager::Instance().CancelLocalPushOnce(id);
    local_notify_ids_.clear();
  }
  SDKManager::Instance().CancelAllLocalPushOnce();
  LogInfo("CancelAllLocalPushOnce");
}

void LocalNotifactionManager::SetFarmFull() {
  // TODO(home): the longest ResourceFullRemainTime of the farms and advanced farms
  Schedule({2001, kResource, "notificationInfo_fram_full", "SetFarmFull  remainTime=== "}, 0);
}

void LocalNotifactionManager::SetIronFull() {
  // TODO(home): the longest ResourceFullRemainTime of the mines and advanced mines
  Schedule({2002, kResource, "notificationInfo_iron_full", "SetIronFull  remainTime=== "}, 0);
}

void LocalNotifactionManager::SetTowerFull() {
  // TODO(home): WatchtowerModel's ResourceFullRemainTime
  Schedule({2003, kResource, "notificationInfo_tower_full", "SetTowerFull  remainTime=== "}, 0);
}

void LocalNotifactionManager::SetTrainAndCraft() {
  // TODO(home): the time to the last end in functionTimeDict of the training camps, and the forges
  Schedule({3001, kNormal, "notificationInfo_train_hero_done", "trainRemainTime === "}, 0);
  Schedule({3002, kNormal, "notificationInfo_battle_item_done", "craftRemainTime === "}, 0);
}

void LocalNotifactionManager::Schedule(const Reminder& reminder, double seconds) {
  const int delay = SaturateCast<int>(seconds);
  if (delay < 1) return;
  local_notify_ids_.push_back(reminder.id);
  SDKManager::Instance().LocalPushOnce(reminder.id, reminder.type, "", Tr(reminder.text_key),
                                       delay);
  LogInfo("{}{}", reminder.log_prefix, delay);
}
