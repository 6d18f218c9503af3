// The seven-day sign-in: the days the server pushes, which one is open, and whether to advertise
// it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "protocol/gifts.pb.h"

class SignInModel final : public Singleton<SignInModel> {
 public:
  // Shared so that a cell that holds a day sees what later updates change in it.
  using Day = std::shared_ptr<msg::DSevenDailyInfo>;
  using Days = std::vector<Day>;

  // The day states of DSevenDailyInfo.status.
  enum Status : int32_t { Ready = 1, Locked = 2, Got = 3 };

  // Null until the first push.
  const Days* SevenDailyInfos() const { return days_ ? &*days_ : nullptr; }
  void SetSevenDailyInfos(Days days);
  void SetSevenDailyInfos(const msg::SCSevenDailyInit& init);
  // Changes the days it already holds in place and appends the others.
  void UpdateSevenDailyInfos(const std::vector<msg::DSevenDailyInfo>& mods);

  // A ready day that is open now or whose opening lies ahead.
  Day GetCurrentDailyInfo() const;
  // The first ready day that is open.
  Day GetCanFetchDailyInfo() const;
  // The first ready day still counting down to its opening.
  Day GetCanFetchDailyInfoInOneDay() const;
  // What the player deals with next: the open day, else the one counting down.
  Day GetNextDailyInfo() const;
  // Null without days.
  std::optional<Days> GetGotDailyInfos() const;
  // Whether the sign-in is advertised at login.
  bool CanSign() const;

  void UpdateRedDot();
  void ClearData();

  // In whole seconds of the server's clock.
  static int64_t OpeningSecond(const msg::DSevenDailyInfo& day);
  static bool IsOpen(const msg::DSevenDailyInfo& day);

  static constexpr int kLastPassedLevel = 10105;
  static constexpr int kDays = 7;

 private:
  template <class Test>
  Day FirstReady(Test test) const;

  std::optional<Days> days_;
};
