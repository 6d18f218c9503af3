// The first tutorial played without the server. While it runs, the features it leads through ask
// IsUseLocalData right before they would send a request, and take a reply built here from the
// step's row instead:
//
//   if (GuideOfflineManager::Instance().IsUseLocalData()) {
//     SummonModel::Instance().InitSCSummonHero(
//         GuideOfflineManager::GetSCSummonHero(GuideManager::Instance().Id()));
//     return;
//   }
//
// Only the canned battles of its campaign levels come from the server, once for each resume. At
// the end one request tells the server that the tutorial is done, with the chosen name and avatar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_result.pb.h"
#include "protocol/buildings.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/missions.pb.h"
#include "protocol/player.pb.h"
#include "protocol/production.pb.h"
#include "protocol/summon.pb.h"

struct ConfBuilding;
struct ConfGuideClient;
struct ConfTask;
enum class eBuildingState : uint8_t;

class GuideOfflineManager final : public SimpleSingleton<GuideOfflineManager> {
 public:
  // Set by the guide's start decision, at each login.
  bool IsOfflineGuide() const { return isOfflineGuide; }
  void SetOfflineGuide(bool offline) { isOfflineGuide = offline; }
  // While a first-tutorial step of an offline tutorial is current.
  bool IsUseLocalData() const;

  // ---- Name and avatar, kept on the device until the completion is sent

  void SetNameAndAvatar(const std::string& name, int avatarSn);
  // Falls back to the player's own.
  void GetSaveNameAndAvatar(std::string& name, int& avatarSn) const;

  // Tells the server that the tutorial is done.
  void OnGuideComplete();

  // ---- Rebuilding what the tutorial has done

  // Replays every row up to `nowId`, then asks for the summon data and the canned battles.
  void RecoverInitGuideData(int nowId);
  // The effects of one step.
  void RecoverData(const ConfGuideClient& row);
  // The task list's counts follow what the tutorial did on its own data.
  void RecountMissions();
  // What `task` has come to on the tutorial's data: the player's level, the levels passed.
  static int LocalMissionProgress(const ConfTask& task);
  // After each step change while local data is in use: the new step's effects.
  void OnNext();
  // Records the stored results of the levels passed so far.
  void RecoverMapLevelGuideData();

  // ---- The canned battles

  // Replaces both lists, from the server's reply.
  void SetNewPlayerBattle(std::vector<msg::DStageLevelBattle> info,
                          std::vector<msg::SCBattleResult> results);
  // Without data both ask the server for it and give none.
  std::optional<msg::SCStageLevelBattle> GetSCStageLevelBattle(int teamId, int levelId);
  std::optional<msg::SCBattleResult> GetSCBattleResult(int levelId);

  // ---- Local building operations

  void AddBuildingData(int buildingId, int confid, int gridID, eBuildingState state);
  void CreateBuilding(int confID, int gridID);
  void UpgradeBuilding(int confid, int buildingId);
  // Finishes a construction or upgrade at once. None for a building the home does not hold.
  const ConfBuilding* OnBuidlingUpgrade(int buildingId, eBuildingState state);
  void UpdateFreeQueue(int queueId, int buildingId, eBuildingState state, int endTime,
                       int lifeTime);

  // ---- Local production: the start's timer, and the guide's free finish (the finished push, a
  // timer of 0, the collection, and the next step)

  static void StartTrainLocally(int buildingId, int trainId);
  static void StartCraftLocally(int buildingId, int craftId);
  static void FinishTrainLocally(int buildingId);
  static void FinishCraftLocally(int buildingId);

  // ---- Replies, built from the row of the step given or of the current step

  static msg::SCHumanUpdate GetSCHumanUpdate(int guideId);
  // Sets the one resource of a step's `getResType` to its amount.
  static void SetResource(msg::DHuman& human, int type, int64_t amount);
  static msg::SCSummonHero GetSCSummonHero(int guideId);
  static msg::SCBuildingTrain GetSCBuildingTrain(int buildingId, int gridId, int confID,
                                                 eBuildingState status);
  static msg::SCBuildingCraft GetSCBuildingCraft(int buildingId, int gridId, int confID,
                                                 eBuildingState status);
  static msg::SCTrainAddHero GetSCTrainAddHero(int buildingId);
  static msg::SCTrainDrawHero GetSCTrainDrawHero(int buildingId);
  static msg::SCBuildingTimer GetSCBuildingTimer(int buildingId, int trainId);
  static msg::SCBuildingTimer GetSCCraftBuildingTimer(int buildingId, int craftId);
  static msg::SCCraftAddItem GetSCCraftAddItem(int buildingId);
  static msg::SCCraftDrawItem GetSCCraftDrawItem(int buildingId);
  // Changes `dHero` too, and returns it inside the reply.
  static msg::SCHeroUpgradeRank GetSCHeroUpgradeRank(msg::DHero& dHero);
  static msg::DHero CreateDHero(int heroInstanceId, int confId);
  static msg::SCMissionComplete GetSCMissionComplete(int missionSn);
  static msg::SCMissionUpdate GetCompleteSCMissionUpdate(int missionSn);
  static msg::SCMissionUpdate GetSCMissionUpdate(int missionSn);

  // Forgets the canned battles, at logout.
  void Clear();

 private:
  std::optional<std::vector<msg::DStageLevelBattle>> battleList;
  std::optional<std::vector<msg::SCBattleResult>> battleResultList;
  bool isOfflineGuide = false;
};
