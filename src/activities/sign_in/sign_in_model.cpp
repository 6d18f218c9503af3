/*
 * Keeps the server's list of sign-in days and works out which can be claimed, which is counting
 * down and whether to advertise the feature. A full push replaces the list and a partial one
 * merges into it by day number; both end in a red-dot notification, and the merge first announces
 * the changed days. The claim queries take the first Ready day that passes their test against the
 * server clock, so list order decides between several.
 */
#include "activities/sign_in/sign_in_model.h"

#include <algorithm>
#include <unordered_map>

#include "campaign/model/world_map_model.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"

namespace {

int64_t Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace

bool SignInModel::IsOpen(const msg::DSevenDailyInfo& day) {
  HOTFIX_RETURN(nullptr, day);
  return Now() >= OpeningSecond(day);
}

// Replaces the day objects themselves, so a cell that still holds an old one sees no later update
// through it.
void SignInModel::SetSevenDailyInfos(Days days) {
  HOTFIX(this, days);
  days_ = std::move(days);
  UpdateRedDot();
}

void SignInModel::SetSevenDailyInfos(const msg::SCSevenDailyInit& init) {
  HOTFIX(this, init);
  Days days;
  for (const msg::DSevenDailyInfo& day : init.getInfos()) {
    days.push_back(std::make_shared<msg::DSevenDailyInfo>(day));
  }
  SetSevenDailyInfos(std::move(days));
}

void SignInModel::UpdateSevenDailyInfos(const std::vector<msg::DSevenDailyInfo>& mods) {
  HOTFIX(this, mods);
  if (!days_) SetSevenDailyInfos(Days{});
  std::unordered_map<int, size_t> held;  // Where each day is in the list; the first of a number.
  for (size_t i = 0; i < days_->size(); ++i) held.try_emplace((*days_)[i]->getSn(), i);
  for (const msg::DSevenDailyInfo& mod : mods) {
    // A new number is entered with the index its day is about to take, so a repeat in the same
    // update lands on it: with days 1 and 2 held, updates for 2, 3 and 3 overwrite index 1, append
    // index 2, then overwrite index 2.
    const auto [at, added] = held.try_emplace(mod.getSn(), days_->size());
    if (added) days_->push_back(std::make_shared<msg::DSevenDailyInfo>());
    Day& day = (*days_)[at->second];
    day->setSn(mod.getSn());
    day->setDroppId(mod.getDroppId());
    day->setParam(mod.getParam());
    day->setStatus(mod.getStatus());
  }
  Notify(ApplicationCMD::UPDATE_DAILY_INFO, mods);
  UpdateRedDot();
}

template <class Test>
SignInModel::Day SignInModel::FirstReady(Test test) const {
  HOTFIX_RETURN(this, test);
  if (!days_) return nullptr;
  const auto found = std::ranges::find_if(
      *days_, [&](const Day& day) { return day->getStatus() == Ready && test(*day); });
  return found == days_->end() ? nullptr : *found;
}

SignInModel::Day SignInModel::GetCurrentDailyInfo() const {
  HOTFIX_RETURN(this);
  return FirstReady([](const msg::DSevenDailyInfo& day) {
    return day.getParam() == 0 || OpeningSecond(day) > Now();
  });
}

SignInModel::Day SignInModel::GetCanFetchDailyInfo() const {
  HOTFIX_RETURN(this);
  return FirstReady([](const msg::DSevenDailyInfo& day) { return IsOpen(day); });
}

SignInModel::Day SignInModel::GetCanFetchDailyInfoInOneDay() const {
  HOTFIX_RETURN(this);
  return FirstReady([](const msg::DSevenDailyInfo& day) { return !IsOpen(day); });
}

SignInModel::Day SignInModel::GetNextDailyInfo() const {
  HOTFIX_RETURN(this);
  if (Day open = GetCanFetchDailyInfo()) return open;
  return GetCanFetchDailyInfoInOneDay();
}

std::optional<SignInModel::Days> SignInModel::GetGotDailyInfos() const {
  HOTFIX_RETURN(this);
  if (!days_) return std::nullopt;
  Days got;
  std::ranges::copy_if(*days_, std::back_inserter(got),
                       [](const Day& day) { return day->getStatus() == Got; });
  return got;
}

bool SignInModel::CanSign() const {
  HOTFIX_RETURN(this);
  if (!ApplicationModel::Instance().OpenSignIn()) return false;
  const std::optional<Days> got = GetGotDailyInfos();
  // Once seven days are claimed nothing is left to advertise, even if the list is still held.
  if (got && std::ssize(*got) >= kDays) return false;
  const std::vector<int>& passed = WorldMapModel::Instance().PassNomalLevelIds();
  const int highest = passed.empty() ? 0 : std::ranges::max(passed);
  if (highest < kLastPassedLevel) return false;
  return days_ && !days_->empty();
}

void SignInModel::UpdateRedDot() {
  HOTFIX(this);
  Notify(ApplicationCMD::UPDATE_DAILY_REDDOT);
}

// Empties the list but leaves it present, so SevenDailyInfos then gives an empty list, not null.
void SignInModel::ClearData() {
  HOTFIX(this);
  if (days_) days_->clear();
}

// The parameter is in milliseconds and the fraction is dropped: 1999 gives second 1.
int64_t SignInModel::OpeningSecond(const msg::DSevenDailyInfo& day) {
  HOTFIX_RETURN(nullptr, day);
  return day.getParam() / 1000;
}
