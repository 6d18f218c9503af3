/*
 * Replaces the stored logs on an init message, applies additions, changes and deletions on an
 * update, and after either rebuilds the attack and defence maps, which share their records with
 * the main map.
 */
#include "mines/model/mine_battle_log_model.h"

#include "protocol/mines.pb.h"
#include "script/hot_fix.h"

namespace {

MineBattleLogModel::Log Keep(const msg::DMineBattleLog& log) {
  return std::make_shared<msg::DMineBattleLog>(log);
}

}  // namespace

void MineBattleLogModel::OnMineBattleLogInit(const msg::SCMineInit* init) {
  HOTFIX(this, init);
  if (!init) return;
  logs.clear();
  // A repeated id keeps the later record, as a change push would.
  for (const msg::DMineBattleLog& log : init->getLogs()) logs[log.getId()] = Keep(log);
  SortAttackAndDefData();
}

void MineBattleLogModel::OnMineBattleLogUpdate(const msg::SCMineUpdate* update) {
  HOTFIX(this, update);
  if (!update) return;
  for (const msg::DMineBattleLog& log : update->getLogAdd()) logs[log.getId()] = Keep(log);
  for (const msg::DMineBattleLog& log : update->getLogMod()) logs[log.getId()] = Keep(log);
  // Deletions come last, so an id that the same update also adds or changes ends up gone. Erasing
  // an unknown id does nothing.
  for (const int id : update->getLogDel()) logs.erase(id);
  SortAttackAndDefData();
}

void MineBattleLogModel::SortAttackAndDefData() {
  HOTFIX(this);
  attackLogs.clear();
  defLogs.clear();
  for (const auto& [id, log] : logs) (log->getIsAttacker() ? attackLogs : defLogs)[id] = log;
}
