// The server's messages about battles and the raid contest. Most bodies are the script layer's.
#pragma once

#include "net/message_handler.h"
#include "protocol/messages_fwd.h"

class SCBattleHandler final : public IMessageHandler {
 public:
  void Register() override;

  // The battle's entries for results: one stored earlier, and a reply.
  static void SetBattleResultData(const msg::SCBattleResult& battleResult);
  static void SCBattleResultSucceed(const msg::SCBattleResult& reply);
  // No id leads to these; the battle calls them.
  static void OnSCPvpBattleResult(const msg::SCBattleResult& reply);
  static void OnSCStageLevelBattleResult(const msg::SCBattleResult& reply);
};

class SCRaidContestHandler final : public IMessageHandler {
 public:
  void Register() override;
};
