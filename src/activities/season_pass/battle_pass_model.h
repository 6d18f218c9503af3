// The season pass: its times, the player's level and experience, the quests that earn experience
// and the rewards of each level, as the server pushes them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "protocol/battle_pass.pb.h"

struct BattlepassTemplate {
  void SetBattlepassTemplate(const msg::DActivityBattlepassTemplateConf* conf);
  void Reset();

  std::string Name;  // Text keys.
  std::string SubName;
  std::string Icon;
};

struct BattlepassQuestInfo {
  enum : int32_t { kMainQuest = 0, kDailyQuest = 1 };
  static constexpr int32_t kWatchVideo = 13;  // ObjectiveType of a quest done by watching an ad.

  void SetBattlepassQuestInfo(const msg::DActivityBattlepassQuestConf& conf);
  void SetBattlepassQuestInfo(const msg::DActivityBattlepassQuestInfo& progress);
  void SetBattlepassQuestInfo(const msg::SCActivityBattlepassQuestUpdate& update);
  bool IsDone() const { return Process >= ObjectiveValue; }
  bool IsCollected() const { return Flag != 0; }

  int32_t Sn = 0;
  std::string Icon;
  std::string Name;
  std::string Description;
  int32_t UiFlag = 0;
  int32_t Type = kMainQuest;
  int32_t NextQuestId = 0;
  int32_t ObjectiveType = 0;
  std::string ObjectiveParam1;
  std::string ObjectiveParam2;
  int32_t ObjectiveValue = 0;
  int32_t RewardExpCount = 0;
  int32_t Process = 0;
  int32_t Flag = 0;
};

struct BattlepassLevelInfo {
  // Flag: which of the level's rewards are claimed.
  enum : int32_t { kNoneClaimed = 0, kFreeClaimed = 1, kPaidClaimed = 2, kBothClaimed = 3 };

  void SetBattlepassLevelInfo(const msg::DActivityBattlepassLevelConf& conf);
  void SetBattlepassLevelInfo(const msg::DActivityBattlepassRewardInfo& claim);
  bool HasFreeReward() const { return FreePassRewardType != 0; }

  int32_t Level = 0;
  int32_t ReqExp = 0;
  int32_t FreePassRewardType = 0;
  int32_t FreePassRewardId = 0;
  int32_t FreePassRewardCount = 0;
  int32_t FreePassUIFlag = 0;
  int32_t BattlePassRewardType = 0;
  int32_t BattlePassRewardId = 0;
  int32_t BattlePassRewardCount = 0;
  int32_t BattlePassUIFlag = 0;
  int32_t ReviewLevel = 0;
  float ReqGemsPerExp = 0;
  int32_t Flag = kNoneClaimed;
};

class BattlePassData {
 public:
  using Quest = std::shared_ptr<BattlepassQuestInfo>;
  using LevelRecord = std::shared_ptr<BattlepassLevelInfo>;

  std::vector<Quest> GetBattlepassQuestInfos(int type) const;
  std::vector<LevelRecord> GetBattlepassLevelInfos() const;
  // An all-0 record, not stored, for a level that has none.
  LevelRecord GetBattlepassLevelInfo(int level) const;
  const std::vector<int32_t>& ReviewLevels();
  // The first preview level at or above `level`; 0 when there is none.
  int GetReviewLevelsIndex(int level);
  LevelRecord LastBattlepassLevelInfo() const { return m_LastBattlepassLevelInfo; }

  void SCActivityBattlepassInit(const msg::SCActivityBattlepassInit& init);
  void SCActivityBattlepassUpdate(const msg::SCActivityBattlepassUpdate& update);
  void SCActivityBattlepassQuestUpdate(const msg::SCActivityBattlepassQuestUpdate& update);

  int GetQuestRedPoint() const;
  int GetLevelRewardRedPoint() const;
  void UpdateRedPoint() const;
  void Reset();

  int32_t Sn = 0;
  int32_t Id = 0;
  int64_t StartTime = 0;  // Milliseconds of the server's clock.
  int64_t EndTime = 0;
  int32_t PayFlag = 0;
  int32_t Level = 0;
  int32_t Exp = 0;
  int32_t StoreExp = 0;
  ::BattlepassTemplate BattlepassTemplate;

 private:
  void SetBattlePassInfo(const msg::DActivityBattlepass* info);
  BattlepassQuestInfo& quest(int32_t sn);
  void SetQuestProgress(const msg::DActivityBattlepassQuestInfo& progress);
  void SetQuestConf(const msg::DActivityBattlepassQuestConf& conf);
  void SetLevelConf(const msg::DActivityBattlepassLevelConf& conf);

  std::map<int32_t, Quest> m_BattlepassQuestInfoDict;
  std::map<int32_t, LevelRecord> m_BattlepassLevelInfoDict;
  std::vector<int32_t> m_ReviewLevels;
  LevelRecord m_LastBattlepassLevelInfo;
};

class BattlePassModel final : public Singleton<BattlePassModel> {
 public:
  static constexpr int kPaid = 1;

  BattlePassModel();

  // Null until the first season push.
  ::BattlePassData* BattlePassData() { return m_BattlePassData.get(); }
  static int BATTLEPASS_FEATURE_OPEN_LEVEL();
  static int BATTLEPASS_ICON_APPEAR_LEVEL();
  static int BATTLEPASS_ICON_APPEAR_BEFORE_SECS();
  // The gems that buy the experience still missing to `next`, rounded up; the server charges the
  // same.
  static int LevelCost(const BattlepassLevelInfo& next, int exp);
  bool IsPayFlag() const { return m_BattlePassData && m_BattlePassData->PayFlag == kPaid; }
  std::vector<::BattlePassData::Quest> GetBattlepassQuestInfos(int type) const;
  std::vector<::BattlePassData::LevelRecord> GetBattlepassLevelInfos() const;

  // The notice that a season has opened is due once a season, to a player past the first chapter.
  bool IsOpenNoticeDue() const;
  // Opens it, and remembers that this season's was shown.
  void ShowOpenNotice();

  void OnSCActivityBattlepassInit(const msg::SCActivityBattlepassInit& init);
  void OnSCActivityBattlepassUpdate(const msg::SCActivityBattlepassUpdate& update);
  void OnSCActivityBattlepassQuestUpdate(const msg::SCActivityBattlepassQuestUpdate& update);
  static void OnSCActivityBattlepassGainQuestReward(
      const msg::SCActivityBattlepassGainQuestReward& reply);
  static void OnSCActivityBattlepassGainStoreExp(
      const msg::SCActivityBattlepassGainStoreExp& reply);
  static void OnSCActivityBattlepassGainLevelReward(
      const msg::SCActivityBattlepassGainLevelReward& reply);
  static void OnSCActivityBattlepassBuyLevelExp(const msg::SCActivityBattlepassBuyLevelExp& reply);

 private:
  ::BattlePassData& Data();
  // The counts wait on the player's level, which rises between the season's pushes.
  void OnPlayerUpdate();

  std::unique_ptr<::BattlePassData> m_BattlePassData;
};
