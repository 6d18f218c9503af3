// The player's raid log: the attacks made and the attacks suffered.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class BattleLogModel final : public SimpleSingleton<BattleLogModel> {
 public:
  // By id, the newest first.
  using Logs = std::map<int, std::shared_ptr<const msg::DBattleLog>, std::greater<>>;

  void OnSCBattleLogInit(const msg::SCBattleLogInit& init);
  // Attacks on the player queue the pop-up that tells of them.
  void OnSCBattleLogUpdate(const msg::SCBattleLogUpdate& update);
  static void OnSCGetBattleLog(const msg::SCGetBattleLog& reply);
  void Clear();

  Logs logs;
  Logs enemyRaidlogs;  // The attacks on the player that came with the last update.
};
