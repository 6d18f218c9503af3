/*
 * Ties the alliance messages of the server to what the client does about them. Register sets up
 * four groups of handlers, which pass pushes on to AllianceModel or send replies out as
 * notifications. Replies that can fail mostly go through Succeeded or Reported first: these turn
 * the error code into a notice by its place in a list written beside the handler, and a false from
 * them ends the handling. Where a handler both updates a model and notifies or shows something,
 * the model comes first.
 */
#include "alliance/model/sc_league_handler.h"

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "battle/model/edit_team_new_model.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "home/model/building_tip_model.h"
#include "platform/analytics/data_collection_manager.h"
#include "protocol/catalogue.h"
#include "protocol/league.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"

namespace {

using enum AllianceError;
using Notices = AllianceNotificationModel;
// The notices for the error codes 1, 2, 3 and so on.
using ByCode = std::initializer_list<AllianceError>;

// These are notices, not codes of the wire: the same notice can stand for different codes in
// different replies. kNoSuchAlliance, for one, is code 4 when joining and code 1 when leaving.
constexpr AllianceError kInAnAlliance = CreateError1;
constexpr AllianceError kNoSuchAlliance = Error1;
constexpr AllianceError kFull = Error2;
constexpr AllianceError kNotAMember = Error6;
constexpr AllianceError kNotAllowed = Error7;
constexpr AllianceError kNoSuchMember = Error12;
constexpr AllianceError kNoSuchApplication = Error19;
// Failure codes that only the log tells of.
constexpr int kShortOfGems = 2;
// The leave reply lists notices for two codes only, so code 3 falls past the end and shows
// nothing; the log line is all there is.
constexpr int kLeaderNotAlone = 3;
// The order is the meaning: code 1 takes the first entry and code 5 the fifth, kFull. Moving an
// entry changes what players are told for both replies that use the list.
constexpr ByCode kJoinErrors = {kInAnAlliance, Error4, Error5, kNoSuchAlliance, kFull, Error3};

AllianceModel& Alliance() { return AllianceModel::Instance(); }

// True for a success. A failure is shown: a fault in what the player wrote as a dialog, any other
// as a toast.
bool Succeeded(const auto& reply, ByCode notices, AllianceError otherwise = None) {
  if (reply.getResult()) return true;
  const int code = reply.getErrorCode();
  // Code 1 reads index 0. A code of 0, a negative one or one past the end takes the fallback
  // instead, while a None inside the list stays None and shows nothing. For SCLeagueRequest, code
  // 4 gives Error1 and code 7, past the six entries, gives JoinError1.
  const AllianceError notice =
      code >= 1 && code <= std::ssize(notices) ? notices.begin()[code - 1] : otherwise;
  // This leans on the order of AllianceError: whatever is declared from CreateError2 to JoinError1
  // becomes a dialog. CreateError1 lies before the range and stays a toast, so a new value has to
  // be placed with this in mind.
  if (notice >= CreateError2 && notice <= JoinError1) {
    Notices::ShowErrorTwiceNotarize(notice);
  } else if (notice != None) {
    Notices::ShowErrorTip(notice);
  }
  return false;
}

// As Succeeded, for the replies about the player's own membership and settings, whose failures
// are also logged.
bool Reported(const auto& reply, ByCode notices, AllianceError otherwise = None) {
  // Logged before the notice is chosen, so codes that show nothing on the screen still leave a
  // trace.
  if (!reply.getResult())
    LogInfo("{}  errorCode:{}", MsgName(reply._msgid()), reply.getErrorCode());
  return Succeeded(reply, notices, otherwise);
}

// For successes, in spite of the tip's name: the notice tells what was done to the member, and the
// player window that may still show them is closed.
void OnMemberChanged(AllianceError notice) {
  Notices::ShowErrorTip(notice);
  WindowManager::HideWindow(WindowType::WINDOW_PLAYERINFO);
}

auto Post(std::string_view event) {
  // The handler keeps only a view of the event's name, so the text behind it must live as long as
  // the handler stays registered.
  return [event](const auto& message) { Notify(event, message); };
}

}  // namespace

void SCLeagueHandler::Register() {
  HOTFIX(this);
  RegisterState();
  RegisterJoining();
  RegisterManagement();
  RegisterWar();
}

void SCLeagueHandler::RegisterState() {
  HOTFIX(this);
  // The message type has to be spelled out for a lambda taking const auto&, which does not reveal
  // it; a function with a typed parameter, such as SCLeagueNotice below, is passed as it is.
  On<msg::SCLeagueInit>([](const auto& push) {
    // The model goes first, since the check of the main buttons that follows may depend on the new
    // alliance state.
    Alliance().SCLeagueInit(push);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  });
  On<msg::SCLeagueUpdate>([](const auto& push) { Alliance().SCLeagueUpdate(push); });
  On(&AllianceModel::SCLeagueNotice);
  On<msg::SCLeagueSearch>([](const auto& reply) {
    Alliance().SCLeagueSearch(reply);
    MainUIModel::Instance().SetCheckMapEffect();
  });
  On<msg::SCGetLeagueInfo>([](const auto& reply) { Alliance().SCGetLeagueInfo(reply); });
  On<msg::SCRecommendLeague>([](const auto& reply) { Alliance().SCRecommendLeague(reply); });
}

void SCLeagueHandler::RegisterJoining() {
  HOTFIX(this);
  On<msg::SCCreateLeague>([](const auto& reply) {
    // Code 2 is None on purpose of the list's numbering: it keeps codes 3 to 5 in their places,
    // and is told in the log only. Those three give dialogs, in the order CreateError2,
    // CreateError4, CreateError3.
    if (!Reported(reply, {kInAnAlliance, None, CreateError2, CreateError4, CreateError3})) {
      if (reply.getErrorCode() == kShortOfGems) LogInfo("SCCreateLeague 货币不足");
      return;
    }
    LogInfo("SCCreateLeague  创建联盟成功");
    Notify(ApplicationCMD::ALLIANCE_CREARED, reply);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
    DataCollectionManager::Instance().AllianceDataCollection();
  });
  On<msg::SCCanRequest>([](const auto& reply) {
    if (Reported(reply, kJoinErrors)) Notify(ApplicationCMD::ALLIANCE_CAN_REQUEST, reply);
  });
  On<msg::SCLeagueRequest>([](const auto& reply) {
    // Unlike SCCanRequest, which shares the list, an unlisted code here still tells the player
    // something: JoinError1, as a dialog.
    if (Reported(reply, kJoinErrors, JoinError1))
      Notify(ApplicationCMD::ALLIANCE_REQUEST_COMPLETE, reply);
  });
  On<msg::SCLeagueRequestAccept>([](const auto& reply) {
    // The answer is not used, as nothing here follows a success; the call is made for the notice
    // of a failure.
    Succeeded(reply, {Error18, kNotAllowed, kNoSuchApplication, kNoSuchAlliance, kFull});
  });
  On<msg::SCLeagueRequestReject>([](const auto& reply) {
    // Numbered as for accepting, but code 1 shows nothing, and so does code 5, which is past the
    // end.
    Succeeded(reply, {None, kNotAllowed, kNoSuchApplication, kNoSuchAlliance});
  });
  On<msg::SCLeagueLeave>([](const auto& reply) {
    if (!Reported(reply, {kNoSuchAlliance, kNotAMember})) {
      if (reply.getErrorCode() == kLeaderNotAlone)
        LogInfo("SCLeagueLeave 还有其他成员时，盟主不能退盟");
      return;
    }
    Notify(ApplicationCMD::ALLIANCE_LEAVE, reply);
    WindowManager::ShowWindow(WindowType::Window_AllianceCreated, reply);
  });
}

void SCLeagueHandler::RegisterManagement() {
  HOTFIX(this);
  On<msg::SCLeagueChangeSetting>([](const auto& reply) {
    // Codes 2 to 4 are toasts about membership and rights; 5 to 9 are dialogs. Code 7, for
    // example, is the seventh entry, CreateError3.
    if (Reported(reply, {None, kNotAMember, kNoSuchAlliance, kNotAllowed, CreateError2,
                         CreateError4, CreateError3, CreateError5, CreateError6})) {
      Notify(ApplicationCMD::ALLIANCE_CHANGE_SETTING, reply);
    }
  });
  On<msg::SCLeagueChangeLabel>([](const auto& reply) {
    if (Reported(reply,
                 {None, kNotAMember, kNoSuchAlliance, kNotAllowed, CreateError2, CreateError4})) {
      Notify(ApplicationCMD::ALLIANCE_CHANGE_LABEL, reply);
    }
  });
  On<msg::SCLeagueKick>([](const auto& reply) {
    if (Succeeded(reply, {kNoSuchMember, kNotAMember, kNoSuchAlliance, kNotAllowed}))
      OnMemberChanged(Error8);
  });
  On<msg::SCLeagueChangeRank>([](const auto& reply) {
    // Codes 4 and 5 both end in the same notice, so the entry is repeated to cover each.
    if (Succeeded(reply, {kNoSuchMember, kNotAMember, kNoSuchAlliance, kNotAllowed, kNotAllowed})) {
      // The reply does not supply this notice: it is read from the model, where changeRankType
      // must already fit the change that was asked for.
      OnMemberChanged(Alliance().changeRankType);
    }
  });
  On<msg::SCLeagueDismiss>([](const auto& reply) {
    if (Succeeded(reply, {kNoSuchMember, kNoSuchMember, kNoSuchAlliance, kNotAllowed, Error21,
                          Error22, Error23})) {
      OnMemberChanged(Error11);
    }
  });
}

void SCLeagueHandler::RegisterWar() {
  HOTFIX(this);
  On(OnSCLeagueBossInfo);
  On<msg::SCLeagueBossResultMsg>([](const auto& result) {
    AllianceData& mine = Alliance().MyAllianceData();
    // Cleared before it is filled, so that nothing of the previous hunt can remain in a part that
    // the new result does not set.
    mine.ClearAllianceTitanResult();
    mine.SetAllianceTitanResult(result);
    Notices::ShowAllianceTitanHuntResults(result);
  });
  On<msg::SCLeagueWarInit>([](const auto& push) {
    Alliance().SCLeagueWarInit(push);
    EditTeamNewModel::Instance().SetAllianceWarAtkTeamUsedHero(
        {push.getHeroRecord().begin(), push.getHeroRecord().end()});
  });
  On<msg::SCLeagueWarUpdate>([](const auto& push) {
    Alliance().SCLeagueWarUpdate(push);
    // Without the flag the record in the push is not looked at, and the used heroes stay as an
    // earlier push set them.
    if (push.getHeroRecordChange()) {
      EditTeamNewModel::Instance().SetAllianceWarAtkTeamUsedHero(
          {push.getHeroRecord().begin(), push.getHeroRecord().end()});
    }
  });
  On<msg::SCUpdateWarGrid>([](const auto& push) { Alliance().SCUpdateWarGrid(push); });
  On<msg::SCDeleteWarGrid>([](const auto& push) { Alliance().SCDeleteWarGrid(push); });
  On<msg::SCAddWarLog>([](const auto& push) { Alliance().SCAddWarLog(push); });
  // This and the next two leave the model alone: the message goes straight to whoever listens for
  // the event.
  On<msg::SCLockTarget>(Post(ApplicationCMD::AllianceWarLockTarget));
  On<msg::SCAttackTargetMovie>(Post(ApplicationCMD::AllianceWarAttackTargetMovie));
  On<msg::SCCanAttackTarget>(Post(ApplicationCMD::AllianceWarCanAttackTarget));
  On<msg::SCLeagueWarBattle>([](const auto& reply) { Alliance().SCLeagueWarBattle(reply); });
  On<msg::SCLeagueWarReward>([](const auto& push) { Alliance().SCLeagueWarReward(push); });
  On(&AllianceModel::SCObtainChestReward);
  On<msg::SCSetJoinWar>([](const auto& reply) { Alliance().SCSetJoinWar(reply); });
  On<msg::SCReleaseLock>([](const auto& reply) { Alliance().SCReleaseLock(reply); });
  On<msg::SCAttackTarget>([](const auto& reply) { Alliance().SCAttackTarget(reply); });
  On<msg::SCObtainCountReward>([](const auto& reply) { Alliance().SCObtainCountReward(reply); });
}

void SCLeagueHandler::OnSCLeagueBossInfo(const msg::SCLeagueBossInfo& message) {
  HOTFIX(nullptr, message);
}
