/*
 * Reads the contest's phase and mode from the stored init message, and puts membership questions
 * to the script layer by method name through one helper, which turns a missing answer into false
 * or 0. No answer is cached, so it is as fresh as the message or the script's state. The chest's
 * state is pushed by the server instead, stored and then announced.
 */
#include "battle/model/raids_model.h"

#include "core/notification_manager.h"
#include "hotupdate/script.h"
#include "protocol/pvp.pb.h"
#include "protocol/raid_contest.pb.h"
#include "script/hot_fix.h"

namespace {

constexpr int kDefendingStatus = 1;
constexpr int kAttackingStatus = 2;
constexpr int kThreeTeamModel = 3;

// No answer and a nil one both give a value-initialised result: false for membership, 0 for a team
// id.
template <class Answer = bool>
Answer Ask(std::string_view method, int id) {
  const auto answer = RunSlot(method, id);
  return answer && !answer->IsNil() ? FromScript<Answer>(*answer) : Answer();
}

}  // namespace

int RaidsModel::CurrentTeamId() const {
  HOTFIX_RETURN(this);
  // The message may be there without a contest in it, so both are tested before the status is
  // read.
  if (!mSCRaidContestInit || !mSCRaidContestInit->getRaidContest()) return 0;
  switch (mSCRaidContestInit->getRaidContest()->getRaidContestStatus()) {
    case kDefendingStatus: return DefTeamID;
    case kAttackingStatus: return ATTTeamID;
    default: return 0;
  }
}

bool RaidsModel::IsThreeTeamContest() const {
  HOTFIX_RETURN(this);
  return mSCRaidContestInit && mSCRaidContestInit->getModel() == kThreeTeamModel;
}

bool RaidsModel::ExpectsPlayerInfo() const {
  HOTFIX_RETURN(this);
  // A flag counts only in the three-team contest; one still set in another mode changes nothing.
  return IsThreeTeamContest() && (IsRankLootCheckPlayerInfo || IsTournamentLogCheckPlayerInfo ||
                                  IsTournamentReadyCheckPlayerInfo);
}

bool RaidsModel::HeroInToutnamentTeam(int heroID) const {
  HOTFIX_RETURN(this, heroID);
  return Ask("RaidsModel.HeroInToutnamentTeam", heroID);
}

bool RaidsModel::TroopInToutnamentTeam(int troopID) const {
  HOTFIX_RETURN(this, troopID);
  return Ask("RaidsModel.TroopInToutnamentTeam", troopID);
}

bool RaidsModel::ArtifactInToutnamentTeam(int artifactID) const {
  HOTFIX_RETURN(this, artifactID);
  return Ask("RaidsModel.ArtifactInToutnamentTeam", artifactID);
}

int RaidsModel::GetToutnamentTeamID(int heroID) const {
  HOTFIX_RETURN(this, heroID);
  return Ask<int>("RaidsModel.GetToutnamentTeamID", heroID);
}

bool RaidsBalanceModel::HeroInBalanceTeam(int heroID) const {
  HOTFIX_RETURN(this, heroID);
  return Ask("RaidsBalanceModel.HeroInBalanceTeam", heroID);
}

bool RaidsBalanceModel::TroopInBalanceTeam(int troopID) const {
  HOTFIX_RETURN(this, troopID);
  return Ask("RaidsBalanceModel.TroopInBalanceTeam", troopID);
}

bool RaidsBalanceModel::ArtifactInBalanceTeam(int artifactID) const {
  HOTFIX_RETURN(this, artifactID);
  return Ask("RaidsBalanceModel.ArtifactInBalanceTeam", artifactID);
}

int RaidsBalanceModel::GetBalanceTeamID(int heroID) const {
  HOTFIX_RETURN(this, heroID);
  return Ask<int>("RaidsBalanceModel.GetBalanceTeamID", heroID);
}

void PvpBoxModel::SCPvpBattleBoxUpdate(const msg::SCPvpBattleBoxUpdate& update) {
  HOTFIX(this, update);
  // All three are stored before the notice goes out, so a listener that reads the model finds the
  // new state.
  status = update.getStatus();
  progress = update.getProgress();
  trigger = update.getTriggerTime();
  Notify(ApplicationCMD::PvpBox);
}
