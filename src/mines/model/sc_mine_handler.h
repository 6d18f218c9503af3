// The server's messages about the mine war: the state, the list, the car, matches and views.
#pragma once

#include "net/message_handler.h"

class SCMineHandler final : public IMessageHandler {
 public:
  // The codes of a view reply about a mine that is gone.
  static constexpr int kMineGone = 101;
  static constexpr int kMineRemoved = 102;

  void Register() override;

  static void OnSCMineInit(const msg::SCMineInit& init);
  static void OnSCMineUpdate(const msg::SCMineUpdate& update);
  static void OnSCObtainCarReward(const msg::SCObtainCarReward& reply);
  static void OnSCMineMatch(const msg::SCMineMatch& reply);
  static void OnSCMineView(const msg::SCMineView& reply);
  static void OnSCUseRecoverItem(const msg::SCUseRecoverItem& reply);
  static void OnSCCallTeamBack(const msg::SCCallTeamBack& reply);
  static void OnSCWatchVideoComplete(const msg::SCWatchVideoComplete& reply);
  static void OnSCClearNewLog(const msg::SCClearNewLog& reply);
  // Their bodies, if any, are the script layer's.
  static void OnSCMineBattle(const msg::SCMineBattle& message);
  static void OnSCNewMineApear(const msg::SCNewMineApear& message);
};
