// The analytics reporter: DataCollectionManager::Instance().TaskDataCollection(60201, task_sn).
//
// `sn` is an event's row in the method's table. Without that row nothing is sent.
#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"

// Each call sends at most one event, whose key and type come from the row and whose text is built
// from the arguments and, for some events, the player's current state. Nothing is remembered
// between calls, so sending a funnel's steps once and in order is up to the caller.
class DataCollectionManager final : public Singleton<DataCollectionManager> {
 public:
  using Text = std::string_view;

  // ---- Shop and payments

  void EnterPayDataCollection(int sn, Text id = {}, std::optional<Text> iapName = Text());
  // Here and in the next two, `sn` is the offer or the gift bag.
  void SpecialSellShowCollection(int sn, int push, int clickIcon, int clickClose, int clickBuy,
                                 int sellComplete);
  // The event's own number is fixed in the body; `sn` only finds the offer.
  void SpecialSellBuyCollection(int sn);
  void GiftBagBuyCollection(int sn);
  void RechargeCollection(int sn, int rechargeDiamond);
  void RechargeVipCollection(int sn, int vipSn);
  // `guid` and `status` go out only with the events that have a use for them; with another `sn`
  // they are dropped.
  void LoadSdkPayData(int sn, Text guid, Text status = {});

  // ---- Start-up, invitations and ads

  void LoadDataCollection(int sn, Text res = {});
  void LoadInviteCollection(int sn, Text inviteCode = {}, int playerLevel = 0, int errorCode = 0);
  // `res` becomes the event's whole text here and in the next method, while LoadMopubCollection
  // wraps it in JSON.
  void LoadFbAdCollection(int sn, Text res);
  void LoadVendorAdCollection(int sn, Text res);
  void LoadMopubCollection(int sn, Text res, Text error = {});

  // ---- Features

  void AllianceDataCollection();
  void SummonDataCollection(int sn, int summonSn, int summonGroupId, int summonTroopGroupId,
                            int summonDiamondOrToken, int summonGuide, int summonSpecialWeigh);
  // The defaults of `troopSn` and `heroSn` mean that the click concerned neither, and such a
  // member is not sent.
  void SummonClickDataCollection(int sn, int summonSn, Text clickType, int troopSn = 0,
                                 int heroSn = 0);
  void RaidDataCollection(int sn, int attackPlayerPrimitiveTrophy, int attackPlayerChangedTrophy,
                          int attackPlayerPrimitiveRank, int attackPlayerChangedRank,
                          int attackedPlayerPrimitiveTrophy, int attackedPlayerChangedTrophy,
                          int attackedPlayerPrimitiveRank, int attackedPlayerChangedRank,
                          int battleResult);
  // `sn` also decides the name under which the task's id is sent.
  void TaskDataCollection(int sn, int taskId);
  void BuildingUpgradeDataCollection(int castlePrimitiveLevel, int castleChangedLevel);

  // ---- The battle's funnels: campaign levels, activity stages and event quests

  void EnterMissionCollection(int sn, int levelId);
  void AttackMissionCollection(int sn, int levelId);
  // Without a level there is no second table to try, so this needs a row in its own table. The
  // same holds for FirstKillWaveCollection.
  void FirstEnterBattleCollection(int sn);
  void EnterBattleCollection(int sn, int levelId);
  void FirstKillWaveCollection(int sn, int wave);
  void KillWaveCollection(int sn, int wave, int levelId);
  void WinMissionDataCollection(int sn, int revive, int levelId);
  void VictoryMissionDataCollection(int sn, int revive, int levelId);
  void FailedMissionDataCollection(int sn, int revive, int levelId);

  // `sn` may be a row of the step's own table or of the level table for quests. The step's own
  // table is tried first.
  void EnterQuestCollection(int sn, int levelId);
  void AttackQuestCollection(int sn, int levelId);
  void QuestFirstEnterBattleCollection(int sn, int levelId);
  void QuestEnterBattleCollection(int sn, int levelId);
  void FirstQuestFirstKillWave(int sn, int wave, int levelId);
  void QuestKillWaveCollection(int sn, int wave, int levelId);
  void WinQuestDataCollection(int sn, int revive, int levelId);
  void VictoryQuestDataCollection(int sn, int revive, int levelId);
  void FailedQuestDataCollection(int sn, int revive, int levelId);

  // Event quests use the step's own table alone. In some of these methods the level comes before
  // the wave or the revive, unlike in the two funnels above.
  void EnterEQuestDataCollection(int sn, int levelDataSn);
  void AttackEQuestDataCollection(int sn, int levelDataSn);
  void EQuestFirstEnterBattleCollection(int sn, int levelDataSn);
  void EQuestEnterBattleCollection(int sn, int levelDataSn);
  void EQuestFirstKillWaveCollection(int sn, int levelDataSn, int wave);
  void EQuestKillWaveCollection(int sn, int levelDataSn, int wave);
  void WinEQuestDataCollection(int sn, int levelDataSn, int revive, int score, int highscore);
  void VictoryEQuestDataCollection(int sn, int levelDataSn, int revive, int score, int highscore);
  void FailedEQuestDataCollection(int sn, int levelDataSn, int revive, int score, int highscore);
};
