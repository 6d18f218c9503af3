/*
 * Asks the server for the reward history and replaces the held list with each answer. Listeners
 * are notified last, so they find the list already filtered and sorted.
 */
#include "items/model/reward_record_model.h"

#include "core/notification_manager.h"
#include "net/net.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"

void RewardRecordModel::CSRewardRecord() {
  HOTFIX(this);
  Net::Send(msg::CSRewardRecord(), true);
}

void RewardRecordModel::SCRewardRecord(const msg::SCRewardRecord& message) {
  HOTFIX(this, message);
  m_DRewardRecords.clear();
  for (const msg::DRewardRecord& record : message.getDRewardRecord()) {
    if (record.getRewards().empty()) continue;
    m_DRewardRecords.push_back(std::make_shared<msg::DRewardRecord>(record));
  }
  // Records of the same time keep the server's order.
  std::ranges::stable_sort(m_DRewardRecords, std::greater(), &msg::DRewardRecord::getRewardTime);
  Notify(ApplicationCMD::SCRewardRecord, message);
}
