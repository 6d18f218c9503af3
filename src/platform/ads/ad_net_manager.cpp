/*
 * Takes a rewarded ad from the button press to the claim. A press that passes its checks tells the
 * server which type is starting, and CurrentAdType holds that type until ReadyGetReward writes it
 * to Preferences. GetAdReward works from the stored values alone, so it does not need
 * CurrentAdType. Sending a claim leaves the stored flag as it was.
 */
#include "platform/ads/ad_net_manager.h"

#include "config/global_constants.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "net/net.h"
#include "platform/ads/ad_manager.h"
#include "platform/game_facts.h"
#include "protocol/mines.pb.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"

namespace {

// Zero means due, so a reader has to pass kNothingDue as its default; otherwise a missing key
// would count as a reward.
constexpr int kRewardDue = 0;
constexpr int kNothingDue = 1;
constexpr int kVideoSource = 1;
constexpr int kFirstMineTeam = 301;
constexpr double kSecondsBetweenPresses = 10;

// The placement's own name, as the log gives it.
std::string_view AdTypeName(int type) {
  static constexpr std::string_view kNames[] = {"AdTower",     "WatchTower",  "Pve",
                                                "OutOfEnergy", "BattlePass",  "Tarot",
                                                "MineWar",     "PveResDouble"};
  // The type is the index: 0 gives AdTower and 7 gives PveResDouble, while -1 or 8 stops here
  // instead of reading outside the array.
  if (type < 0 || type >= static_cast<int>(std::size(kNames))) return "Unknown";
  return kNames[type];
}

template <class Request>
void Claim(Request request) {
  request.setVideoSource(kVideoSource);
  Net::Send(request, false);
}

}  // namespace

void AdNetManager::WatchAdverRewardStart(int type) {
  HOTFIX(this, type);
  CurrentAdType = type;
  if (type == AdType::AdTower) {
    Net::Send(msg::CSWatchVideoAdverStart(), true);
  } else {
    msg::CSWatchAdverRewardStart request;
    request.setAdType(type);
    Net::Send(request, false);
  }
  LogInfo("WatchAdverRewardStart type==={}", AdTypeName(type));
}

void AdNetManager::ReadyGetReward() {
  HOTFIX(this);
  Preferences& stored = Service<Preferences>();
  stored.SetInt(GlobalConstants::HasGetRewardVideo, kRewardDue);
  stored.SetInt(GlobalConstants::CurrentRewardVideoType, CurrentAdType);
  if (CurrentAdType == AdType::MineWar) {
    // The team is stored beside the type because the claim reads it from here and does not ask
    // GameFacts again.
    stored.SetInt(GlobalConstants::CurrentMineVideoTeam, GameFacts::MineTeamId());
  }
  stored.Save();
}

void AdNetManager::GetAdReward() {
  HOTFIX(this);
  const Preferences& stored = Service<Preferences>();
  if (stored.GetInt(GlobalConstants::HasGetRewardVideo, kNothingDue) != kRewardDue) return;
  const int type = stored.GetInt(GlobalConstants::CurrentRewardVideoType, AdType::AdTower);
  if (type == AdType::AdTower) {
    Claim(msg::CSWatchVideoAdver());
  } else if (type == AdType::MineWar) {
    msg::CSWatchVideoComplete request;
    request.setTeamId(stored.GetInt(GlobalConstants::CurrentMineVideoTeam, kFirstMineTeam));
    Claim(request);
  } else {
    msg::CSWatchAdverReward request;
    request.setAdType(type);
    Claim(request);
  }
}

bool AdWatchButton::Press(int ad_type, FunctionRef<bool()> is_worthwhile) {
  HOTFIX_RETURN(this, ad_type, is_worthwhile);
  // After a press accepted at 100 s, one at 109.9 s is refused and one at 110 s goes on. The first
  // press has no earlier time to compare with.
  if (accepted_at_ && Clock::RealTime() - *accepted_at_ < kSecondsBetweenPresses) {
    LogInfo("防止连点");
    return false;
  }
  if (!AdManager::Instance().CheckReady()) return false;
  // The time is set after CheckReady, so a press that found no ad does not make the player wait
  // for the next one.
  accepted_at_ = Clock::RealTime();
  if (!is_worthwhile()) return false;
  AdNetManager::Instance().WatchAdverRewardStart(ad_type);
  return true;
}
