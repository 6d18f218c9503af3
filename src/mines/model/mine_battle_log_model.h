// The player's mine war battle logs, as the server reports them: every fight in which the player
// attacked or was attacked. Each map keeps the highest id first.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class MineBattleLogModel final : public Singleton<MineBattleLogModel> {
 public:
  using Log = std::shared_ptr<const msg::DMineBattleLog>;
  using Logs = std::map<int, Log, std::greater<>>;

  void OnMineBattleLogInit(const msg::SCMineInit* init);
  void OnMineBattleLogUpdate(const msg::SCMineUpdate* update);
  // Rebuilds the two split maps from `logs`.
  void SortAttackAndDefData();

  Logs logs;
  Logs attackLogs;
  Logs defLogs;
};
