// The timed activities that the server pushes whole: the gift calendars, one for each kind, and the
// tarot, whose cards are drawn with keys from the day's gem tasks and from videos.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/conf_tarot_group_count.h"
#include "core/singleton.h"
#include "protocol/activities.pb.h"
#include "shop/model/gift_type.h"

enum class ActivityType : int32_t {
  None = 0,
  ChristmasGift = 1001,
  CommonCalendarGift = 1003,
  AnniversaryGift = 1005,
  AllianceCalendarGift = 4000,
};

class ActivityModel final : public Singleton<ActivityModel> {
 public:
  // Shared so that a cell holding a day sees it replaced only when the model replaces it.
  using Grid = std::shared_ptr<const msg::DDailyGrid>;

  // A calendar day's status, as the server sets it.
  enum DayStatus : int32_t {
    NoOffer = 0,
    Coming = 1,
    Today = 2,
    TodayTaken = 3,
    Past = 4,
    PastTaken = 5
  };

  enum class TarotState : int32_t { None = 0, Select = 1, Start = 2 };

  struct calendarGiftData {
    int32_t sn = 0;
    int64_t calendarGiftEndTime = 0;  // 0 once the server has closed the activity.
  };

  // ---- Calendars

  static GiftType GetGiftType(ActivityType type);
  GiftType GetActivityGiftType() const;
  void OnSCCalendarGiftInit(int calendarGiftSn, int type, int64_t calendarGiftEndTime,
                            const std::vector<msg::DDailyGrid>& grids);
  void OnSCCalendarGiftUpdate(int type, const std::vector<msg::DDailyGrid>& grids);
  void SetTodayCalendarGift(ActivityType type);
  void OnSCActivityClose(int sn);

  // Null for a kind without a calendar or without a day today.
  Grid TodayGrid(ActivityType type) const;
  const std::vector<Grid>* Grids(ActivityType type) const;
  // Running: an end time ahead of the server's clock.
  bool IsCalendarRunning(ActivityType type) const;

  int32_t calendarGiftSn = 0;
  ActivityType activityType = ActivityType::None;
  std::map<ActivityType, calendarGiftData> calendarGiftEndTimeDic;
  std::map<ActivityType, std::vector<Grid>> calendarGiftDic;
  std::map<ActivityType, Grid> todayCalendarGiftDic;

  // ---- The tarot

  bool TarotSwitch() const;
  // The window that fits the state: the choice of rewards, or the cards.
  void OpenTarot() const;
  void SCActivityTarotInit(const msg::SCActivityTarotInit& data);
  void SCActivityTarotUpdate(const msg::SCActivityTarotUpdate& data);
  void SetTarotLastSelect(const std::vector<int32_t>& sns);

  const std::vector<msg::DActivityTarotRewardPoolConf>& GetRewardGroupDict() const {
    return rewardPoolConfDict;
  }
  Ptr<const msg::DActivityTarotRewardPoolItemConf> GetRewardConfig(int rewardSn) const;
  static Ptr<const ConfTarotGroupCount> GetGroupCountConfig(int groupSn);
  // A choice or a start is waiting, or a key is there to turn a card with.
  bool TarotCanFlop() const;
  bool TarotCanAd() const;
  // The keys the player holds now: gained and not yet spent, while turns are left.
  int TarotKeys() const;
  // The number of gem tasks whose amount the day's gems reach.
  int FinishedDiamondTasks() const;

  std::vector<int32_t>& GetSelectRewardList();
  void SetSelectRewardList(int operate, int rewardSn);
  void ClearSelectRewardList();
  void SetSelectRewardTime() const;
  void GetSelectRewardTime(int& setLastDiamondTime, int& setActivitySn) const;
  void CheckSelectRewardTime();
  // Drops picks that no group offers any more, and trims each group to its count, so that a stale
  // choice can never hold the selection up.
  void DropUnofferedSelections();
  int GetLastPlayAnimDiamond();
  void SetLastPlayAnimDiamond(int count);
  int GetLastDiamondTime() const;
  void SetLastDiamondTime() const;

  int32_t tarotActivitySn = 0;
  int64_t tarotEndTime = 0;  // Milliseconds of the server's clock.
  int32_t sumFlopCount = 0;
  int32_t sumPlayAdvertCount = 0;
  bool isOnlyAd = false;
  // In the order the configuration lists the groups; a repeated group number keeps its place.
  std::vector<msg::DActivityTarotRewardPoolConf> rewardPoolConfDict;
  std::vector<int32_t> diamondTaskList;
  int64_t tarotDayEndTime = 0;
  TarotState tarotState = TarotState::None;
  std::vector<int32_t> selectSns;
  std::vector<int32_t> openSns;
  int32_t openPos = 0;
  int32_t currentPlayAdvertCount = 0;
  int32_t currentFlopCount = 0;
  int64_t dayGainDiamond = 0;
  int32_t gainKeyNum = 0;
  int32_t costKeyNum = 0;
  int32_t lastPlayAnimDiamond = 0;
  int64_t tarotAdEndTime = 0;

 private:
  void SetTarotConf(const msg::DActivityTarotConf* conf);
  void SetTarotInfo(const msg::DActivityTarot* tarot);
  void StoreSelectRewardList() const;
  bool IsDayOld(int stamp) const;

  std::optional<std::vector<int32_t>> selectRewardList;
};
