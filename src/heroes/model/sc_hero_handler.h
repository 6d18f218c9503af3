// Turns the server's messages about heroes into model changes, events and windows.
#pragma once

#include "net/message_handler.h"

class SCHeroHandler final : public IMessageHandler {
 public:
  void Register() override;

  // The offline tutorial calls these two with results of its own making.
  static void SCHeroUpgradeSuccessful(const msg::DHero& upgraded);
  static void SCHeroUpgradeRankSucceed(const msg::SCHeroUpgradeRank& reply);

  // Their bodies, if any, are the script layer's.
  static void OnSCSaveHeroTeam(const msg::SCSaveHeroTeam& message);
  static void OnSCSaveHeroTeamNew(const msg::SCSaveHeroTeamNew& message);
  static void OnSCSaveHeroTeamCancel(const msg::SCSaveHeroTeamCancel& message);

 private:
  void RegisterDispatch();
  void RegisterBreakThrough();
};
