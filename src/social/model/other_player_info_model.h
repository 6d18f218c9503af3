// The public profile and the defence team of the player who was looked at last.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct HeroData;

class OtherPlayerInfoModel final : public Singleton<OtherPlayerInfoModel> {
 public:
  void OnSCGetPlayerInfo(const msg::SCGetPlayerInfo& reply);
  void OnSCGetPlayerInfo(const msg::SCMineDetailView& reply);
  // Posts GetOtherPlayerInfo. An empty record is logged and changes nothing.
  void SetPlayerInfo(Ptr<const msg::DPlayerInfo> info);

  int64_t id = 0;
  std::string Name;
  int level = 0;
  int medal = 0;
  int imageId = 0;
  int64_t avatarInfo = 0;
  int globalRank = 0;
  int64_t lastActiveTime = -1;

  int64_t leagueId = 0;
  std::string LeagueName;
  int banner = 0;
  int bannerBack = 0;
  int rank = 0;
  int64_t joinTime = 0;

  std::array<std::shared_ptr<HeroData>, 5> teamHeros;  // An empty position is null.
  int64_t teamPower = 0;
  int teamCost = 0;

 private:
  void AddToTeam(const msg::DMatchHero& entry);
};

// The profiles that the tournament's views ask for; the script layer supplies the body.
struct NewOtherPlayerModel {
  static void OnSCGetPlayerInfo(const msg::SCGetPlayerInfo& reply);
};
