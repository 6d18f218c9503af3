// The player's mine war: the teams and the mine car, the pages of the mine list that were last
// fetched, and what the mine windows hand to one another. Times are server milliseconds.
#pragma once

#include <string>
#include <string_view>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/team_type.h"
#include "core/singleton.h"
#include "protocol/messages_fwd.h"

struct MineInfoSortType {
  enum : int { Power = 1, Time };
};

struct MineBattleType {
  enum : int { Mine = 1, MineLog };  // An attack from the list, or revenge from a log.
};

struct MineType {
  enum : int { Rich = 1, Normal, Poor, Active };
};

class MineBattleModel final : public Singleton<MineBattleModel> {
 public:
  // A change replaces the record, so whoever holds the old one keeps its values.
  template <class Message>
  using Record = std::shared_ptr<const Message>;

  static constexpr int kOccupying = 1;  // DMineTeamInfo.status

  static bool CastleReachLevel();
  // The player has an artifact furnace.
  static bool IsUnlock();
  // True when the server has closed the mine war.
  static bool IsMineWarSwitch();
  // The same, and says so to the player.
  static bool IsMineWarClose();
  // True when teams cannot be recalled.
  static bool IsMineWarCallBackSwitch();
  // A player's name as the war shows it: without colour tags or leading "#".
  static std::string PlainName(std::string_view name);
  // The same without the leading "#" left alone.
  static std::string UntaggedName(std::string_view name);

  // Each says whether it started its guide.
  static bool CheckMineWar1Accwiz();
  static bool CheckMineWar2Accwiz();

  // Asks for a run of pages of `curMineLv` around `page`.
  void RequestMineInfo(int page, bool needToFirst, bool isWait, bool battleRequestData);

  void SCMineInit(const msg::SCMineInit& init);
  void SCMineUpdate(const msg::SCMineUpdate& update);
  void GetMineInfos(const msg::SCMineInfos& reply);
  void SCMineInfoUpdate(const msg::SCMineInfoUpdate& update);
  void UpdateMineCarData(const msg::DMineCarInfo& car);

  // Null when it is not held.
  Record<msg::DMinePageInfo> GetMinePageInfoByPage(int page) const;
  Record<msg::DMineTeamInfo> GetDMineTeamInfo(int teamId) const;
  int GetEnergyByTeamId(int teamId) const;
  bool IsOccupying(int teamId) const;
  // True while the event that closes the attacks runs.
  bool AreAttacksClosed() const;
  // The same, and says so to the player.
  bool SayAttacksAreClosed() const;
  // While the mine car cannot be emptied, says why (the wait left, or that it holds nothing) and
  // gives true; false once it may be emptied.
  bool SayWhyTheCarWaits() const;

  void SetRedDot() const;
  // Forgets the session's list and teams; the selection and the car stay until the next login.
  static void ClearData();

  std::vector<Record<msg::DMineTeamInfo>> mMineTeamList;
  Record<msg::DMineCarInfo> mMineCarInfo;
  Record<msg::DMineActivity> mineActivity;  // The event that is announced or running.
  int activeMineLv = 1;                     // The highest level open to the player.
  int maxMineLv = 1;
  int newAddLog = 0;

  // The list.
  int curMineLv = 1;
  int lastSelectLv = 1;
  int curSortType = MineInfoSortType::Power;
  int maxPageIndex = 1;
  int mineListCurPage = 0;
  bool isNeedToFirst = false;
  bool battleResultReqMineData = false;  // The request in flight is the battle result window's.

  // The pages of the last reply.
  std::map<int, Record<msg::DMinePageInfo>> minePageDic;
  int curMinPageIndex = 1;
  int curMaxPageIndex = 1;
  int64_t curPageVersion = 0;
  bool isForceUpdate = false;  // They are stale.

  // The selection.
  Record<msg::DMineInfo> mCurClickMine;
  Record<msg::DMineBattleLog> curClickMineBattleLog;
  Record<msg::DMineMatchInfo> mMineViewInfo;
  Record<msg::DMineMatchInfo> mMineMatchInfo;
  std::string matchReward;
  int mineBattleType = MineBattleType::Mine;
  int currentJoinBattleTeamId = TeamType::MineWarFirstTeam;  // An energy video refills this one.

 private:
  void SetNewLogCount(int count);
  void SetActivity(Record<msg::DMineActivity> activity);
  // Puts the update's changed mines into the pages that show them; false when none does.
  bool PatchMines(const msg::SCMineInfoUpdate& update);
};

// The mine ranking, as last received, and the ore that the player has collected in it.
class RankModel final : public Singleton<RankModel> {
 public:
  void SCMineRanking(const msg::SCMineRanking& ranking);
  void SetMineCollectNumber(int64_t amount);

  std::shared_ptr<const msg::SCMineRanking> mineRanking;
  int64_t mineCollectNumber = 0;
};
