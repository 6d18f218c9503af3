/*
 * Keeps the raid log in step with the server: an init message replaces everything, an update adds,
 * changes and deletes by id.
 */
#include "battle/model/battle_log_model.h"

#include "hotupdate/script.h"
#include "protocol/pvp.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"

namespace {

void Store(BattleLogModel::Logs& logs, const msg::DBattleLog& log) {
  // Stores a copy, because the message does not outlive its handler. Whoever still holds the
  // former entry keeps it unchanged.
  logs[log.getId()] = std::make_shared<msg::DBattleLog>(log);
}

}  // namespace

void BattleLogModel::OnSCBattleLogInit(const msg::SCBattleLogInit& init) {
  HOTFIX(this, init);
  logs.clear();
  for (const msg::DBattleLog& log : init.getLogs()) Store(logs, log);
}

void BattleLogModel::OnSCBattleLogUpdate(const msg::SCBattleLogUpdate& update) {
  HOTFIX(this, update);
  enemyRaidlogs.clear();
  for (const msg::DBattleLog& log : update.getAdds()) {
    Store(logs, log);
    if (!log.getIsAttacker()) Store(enemyRaidlogs, log);
  }
  // One pop-up for each update, however many attacks it brings: three additions with two attacks
  // on the player leave two entries in enemyRaidlogs and queue one message.
  if (!enemyRaidlogs.empty()) MessageQueueManager::Instance().AddMessage(MessageQueueType::PVP);
  for (const msg::DBattleLog& log : update.getMods()) Store(logs, log);
  for (const int id : update.getDels()) logs.erase(id);
}

void BattleLogModel::OnSCGetBattleLog(const msg::SCGetBattleLog& reply) { HOTFIX(nullptr, reply); }

void BattleLogModel::Clear() {
  HOTFIX(this);
  logs.clear();
  enemyRaidlogs.clear();
}
