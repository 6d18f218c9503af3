/*
 * Publishes chosen platform methods and fields to the script layer under names of the form
 * "Class.Member". ExposePlatform runs the three groups in turn: SDK, ads and reporters. Most
 * entries come from the EXPOSE macro; lambdas serve where a plain member pointer does not give the
 * call that scripts need.
 */
#include "platform/script_bindings.h"

#include "hotupdate/expose.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_model.h"
#include "platform/ads/ad_net_manager.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"

// The script name is built from the two tokens, so renaming a C++ member also renames what scripts
// must call. Both must be written plainly, since the same tokens form the member pointer.
#define EXPOSE(Class, Member) Expose(#Class "." #Member, &Class::Member)

namespace {

void ExposeSdk() {
  EXPOSE(SDKManager, SubmitData);
  EXPOSE(SDKManager, BattleLevelComplete);
  EXPOSE(SDKManager, ShowHelpDesk);
  EXPOSE(SDKManager, GetShortId);
  EXPOSE(SDKManager, VerifyShortCode);
  EXPOSE(SDKManager, SwitchShortCode);
  EXPOSE(SDKManager, SwitchAccount);
  // The lambda fixes the script call to a single int and finds the singleton itself, so scripts
  // pass no object.
  Expose("SDKManager.SendEvent", [](int sn) { SDKManager::Instance().SendEvent(sn); });
}

void ExposeAds() {
  EXPOSE(AdManager, IsReady);
  EXPOSE(AdManager, Show);
  EXPOSE(AdNetManager, WatchAdverRewardStart);
  EXPOSE(AdNetManager, GetAdReward);
  // A data field, not a method; writing to it goes through the separate setter below.
  EXPOSE(AdNetManager, CurrentAdType);
  Expose("AdNetManager.SetCurrentAdType",
         [](int type) { AdNetManager::Instance().CurrentAdType = type; });
  // Reading the count goes through the method, while writing goes straight to the dictionary that
  // RegisterPlatform empties on a session reset.
  EXPOSE(AdModel, UseCount);
  Expose("AdModel.SetUseCount",
         [](int type, int count) { AdModel::Instance().adDic[type] = count; });
}

// Reporters are bound straight to DataCollectionManager with no wrapper, so a changed parameter
// list there changes what scripts must pass.
void ExposeReporters() {
  EXPOSE(DataCollectionManager, EnterPayDataCollection);
  EXPOSE(DataCollectionManager, SpecialSellShowCollection);
  EXPOSE(DataCollectionManager, SpecialSellBuyCollection);
  EXPOSE(DataCollectionManager, RechargeVipCollection);
  EXPOSE(DataCollectionManager, LoadInviteCollection);
  EXPOSE(DataCollectionManager, TaskDataCollection);
  EXPOSE(DataCollectionManager, RaidDataCollection);
  EXPOSE(DataCollectionManager, SummonClickDataCollection);
  EXPOSE(DataCollectionManager, EnterMissionCollection);
  EXPOSE(DataCollectionManager, AttackMissionCollection);
  EXPOSE(DataCollectionManager, FirstEnterBattleCollection);
  EXPOSE(DataCollectionManager, EnterBattleCollection);
  EXPOSE(DataCollectionManager, FirstKillWaveCollection);
  EXPOSE(DataCollectionManager, KillWaveCollection);
  EXPOSE(DataCollectionManager, WinMissionDataCollection);
  EXPOSE(DataCollectionManager, VictoryMissionDataCollection);
  EXPOSE(DataCollectionManager, FailedMissionDataCollection);
  EXPOSE(DataCollectionManager, EnterQuestCollection);
  EXPOSE(DataCollectionManager, AttackQuestCollection);
  EXPOSE(DataCollectionManager, QuestFirstEnterBattleCollection);
  EXPOSE(DataCollectionManager, QuestEnterBattleCollection);
  // This name has no Collection ending, unlike its neighbours, and scripts have to use it as it
  // stands.
  EXPOSE(DataCollectionManager, FirstQuestFirstKillWave);
  EXPOSE(DataCollectionManager, QuestKillWaveCollection);
  EXPOSE(DataCollectionManager, WinQuestDataCollection);
  EXPOSE(DataCollectionManager, VictoryQuestDataCollection);
  EXPOSE(DataCollectionManager, FailedQuestDataCollection);
  EXPOSE(DataCollectionManager, EnterEQuestDataCollection);
  EXPOSE(DataCollectionManager, AttackEQuestDataCollection);
  EXPOSE(DataCollectionManager, EQuestFirstEnterBattleCollection);
  EXPOSE(DataCollectionManager, EQuestEnterBattleCollection);
  EXPOSE(DataCollectionManager, EQuestFirstKillWaveCollection);
  EXPOSE(DataCollectionManager, EQuestKillWaveCollection);
  EXPOSE(DataCollectionManager, WinEQuestDataCollection);
  EXPOSE(DataCollectionManager, VictoryEQuestDataCollection);
  EXPOSE(DataCollectionManager, FailedEQuestDataCollection);
}

}  // namespace

// A new group of bindings has to be called from here, or its names never reach the scripts.
void ExposePlatform() {
  ExposeSdk();
  ExposeAds();
  ExposeReporters();
}
