// The seven-day gift: a store package with a reward for each of seven days, each claimable from a
// time that the server sets once the package is bought.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "protocol/gifts.pb.h"

class SevenDayGiftModel final : public Singleton<SevenDayGiftModel> {
 public:
  enum Status { kLocked = 0, kClaimable = 1, kClaimed = 3 };

  void Init(const msg::SCGiftSignInInit& msg);
  void UpdateSevenDailyInfos(const msg::SCGiftSignInUpdate& msg);
  void CSGetReward(int infoSn) const;

  // A day that can be claimed now.
  bool GetCanFetchDailyInfo() const;
  bool CanSign() const;
  // Its pop-up comes at most once a day, and only with something to show: the offer, or a
  // bought day to claim. Seeing the gift, however it was opened, counts for the day.
  bool IsPopUpDue() const;
  static void MarkSeen();
  // Seconds left of the offer; 0 without one.
  static int GetLastTime();

  bool HaveBuyed = false;
  bool HasDays = false;  // An init has come.
  std::vector<msg::DSevenDailyInfo> SevenDailyInfos;
  int GiftSn = 0;
};
