// The game server's part in a rewarded ad: leave to watch it, and the reward afterwards.
#pragma once

#include <optional>

#include "core/application_model.h"
#include "core/singleton.h"
#include "engine/base/function_ref.h"

class AdNetManager final : public Singleton<AdNetManager> {
 public:
  void WatchAdverRewardStart(int type);
  // Notes on the device that a reward is due, so that it survives a restart.
  void ReadyGetReward();
  // Asks for the reward that is due, if any. The reply's handler marks it as paid.
  void GetAdReward();

  int CurrentAdType = AdType::WatchTower;
};

// The rule of every "watch an ad" button. Assign a new one to forget the last press.
class AdWatchButton {
 public:
  // Asks the server and gives true, unless no ad is ready or it has only just asked.
  // `is_worthwhile` has the last word; a press that it turns down still counts as one.
  bool Press(int ad_type, FunctionRef<bool()> is_worthwhile = [] { return true; });

 private:
  std::optional<double> accepted_at_;
};
