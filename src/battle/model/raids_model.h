// What the client knows of the competitive modes. The script layer runs the raid contest and the
// balance match: it stores their states here, and answers who is in their teams. Without it nobody
// is.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/model/team_type.h"
#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class RaidsModel final : public Singleton<RaidsModel> {
 public:
  static constexpr int DefTeamID = TeamType::TournamentTeam;
  static constexpr int ATTTeamID = TeamType::TournamentAtkTeamID;

  // The team of the contest's current phase, or 0.
  int CurrentTeamId() const;
  bool IsThreeTeamContest() const;
  // Whether a reply about another player is meant for a window of the three-team contest.
  bool ExpectsPlayerInfo() const;

  bool HeroInToutnamentTeam(int heroID) const;
  bool TroopInToutnamentTeam(int troopID) const;
  bool ArtifactInToutnamentTeam(int artifactID) const;
  // The hero's tournament team, or 0.
  int GetToutnamentTeamID(int heroID) const;

  std::shared_ptr<const msg::SCRaidContestInit> mSCRaidContestInit;  // Null while none runs.

  // The last search for an opponent.
  bool result = false;
  int errorCode = 0;
  std::shared_ptr<const msg::DMatchInfo> dMatchInfo;

  bool IsRankLootCheckPlayerInfo = false;
  bool IsTournamentLogCheckPlayerInfo = false;
  bool IsTournamentReadyCheckPlayerInfo = false;
};

class RaidsBalanceModel final : public Singleton<RaidsBalanceModel> {
 public:
  static constexpr int BanDefTeamID = TeamType::BanDefTeamID;
  static constexpr int BanAtkTeamID = TeamType::BanAtkTeamID;

  bool HeroInBalanceTeam(int heroID) const;
  bool TroopInBalanceTeam(int troopID) const;
  bool ArtifactInBalanceTeam(int artifactID) const;
  int GetBalanceTeamID(int heroID) const;

  std::shared_ptr<const msg::SCRaceBalanceInit> mSCRaceBalanceInit;  // Null while none runs.
};

// The raid arena's chest, which victories fill.
class PvpBoxModel final : public Singleton<PvpBoxModel> {
 public:
  enum Status : int { kFilling = 1, kReady, kWaiting };

  void SCPvpBattleBoxUpdate(const msg::SCPvpBattleBoxUpdate& update);

  int status = 0;
  int progress = 0;
  int64_t trigger = 0;  // When the wait ends, in milliseconds of the server's clock.
};
