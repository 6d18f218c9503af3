// The requests of the rankings. What is kept of the answer, and the ranking windows themselves,
// belong to the script layer.
#pragma once

#include "core/singleton.h"
#include "net/message_handler.h"

// Kinds of ranking the server keeps.
struct RankingType {
  static constexpr int kGlobal = 1;
  static constexpr int kLocal = 2;
  static constexpr int kAlliance = 3;
  static constexpr int kAll = 4;
};

class RankNetManager final : public SimpleSingleton<RankNetManager> {
 public:
  static void RequestGlobalRankData();
  static void RequestLocalRankData();
  static void RequestAllianceRankData();
  // After every SCInitFinish.
  static void RequestAllRankData();
  static void RequestMineRankData();
};

class SCRankingHandler final : public IMessageHandler {
 public:
  void Register() override;
};
