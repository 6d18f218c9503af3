/*
 * Connects the offline tutorial to the network layer, the session reset and the script side. The
 * network asks it whether local data is in use and offers it messages to hold back.
 */
#include "guide/offline/feature.h"

#include "core/session_reset.h"
#include "guide/offline/guide_msg_intercept.h"
#include "guide/offline/guide_offline_manager.h"
#include "guide/offline/sc_guide_handler.h"
#include "hotupdate/expose.h"
#include "net/message_handler.h"
#include "net/net_host.h"

void RegisterGuideOffline() {
  NetHost::Game& game = NetHost::Instance().game;
  game.is_offline_guide = {Owner::Forever(),
                           [] { return GuideOfflineManager::Instance().IsUseLocalData(); }};
  game.hold_message = {Owner::Forever(), &GuideMsgIntercept::CheckInterceptMsg};
  MessageManger::Add<SCGuideHandler>();
  // Another account must not start its battles on this one's data.
  SessionReset::Add([] {
    // Drops the held messages without running their handlers, unlike CheckReleaseMsg, since they
    // belong to the session that is ending.
    GuideMsgIntercept::Clear();
    GuideOfflineManager::Instance().Clear();
  });

  using M = GuideOfflineManager;
  Expose("GuideOfflineManager.IsUseLocalData", &M::IsUseLocalData);
  Expose("GuideOfflineManager.IsOfflineGuide", &M::IsOfflineGuide);
  Expose("GuideOfflineManager.GetSCStageLevelBattle", &M::GetSCStageLevelBattle);
  Expose("GuideOfflineManager.GetSCBattleResult", &M::GetSCBattleResult);
  Expose("GuideOfflineManager.GetSCBuildingTimer", &M::GetSCBuildingTimer);
  Expose("GuideOfflineManager.GetSCSummonHero", &M::GetSCSummonHero);
}
