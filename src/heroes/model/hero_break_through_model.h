// The server's last word on break-throughs: results, task progress and newly opened heroes.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "protocol/hero_growth.pb.h"

class HeroBreakThroughModel final : public Singleton<HeroBreakThroughModel> {
 public:
  void OnSCHeroBreak(const msg::SCHeroBreak& reply);
  void OnSCHeroBreakUpgrade(const msg::SCHeroBreakUpgrade& reply);
  void OnSCHeroBreakTask(const msg::SCHeroBreakTask& tasks);
  void OnSCHeroBreakFuncNotice(const msg::SCHeroBreakFuncNotice& notice);

  void ClearHeroBreakTaskData();
  // Whether the day has come from which three- and four-star heroes can break through.
  bool IsHeroBreak34Open() const;

  // Each is blank until the first of its kind has come.
  msg::SCHeroBreak mSCHeroBreak;
  msg::SCHeroBreakUpgrade mSCHeroBreakUpgrade;
  msg::SCHeroBreakTask mSCHeroBreakTask;
  msg::SCHeroBreakFuncNotice mSCHeroBreakFuncNotice;
  std::vector<msg::DHeroBreakTaskInfo> mHeroBreakTaskInfos;
};
