// The alliance model's side of the war and the titan hunt.

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "alliance/params.h"
#include "battle/model/battle_server_model.h"
#include "campaign/reward_box.h"
#include "common/jump_manager.h"
#include "config/config_extend.h"
#include "config/global_constants.h"
#include "config/lookups/arena_rows.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/log.h"
#include "heroes/model/hero_data.h"
#include "home/model/home_model.h"
#include "protocol/codec.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/display_names.h"
#include "util/text_util.h"

namespace {

// The text of why the player cannot fight in the alliance's wars; empty when they can. An alliance
// that has left the wars still plays out the war it is matched in.
std::string WarObstacle(const AllianceInfo& alliance) {
  // Outside the wars only a matched enemy counts: with one the answer is empty at once, and
  // neither the level nor the score below is asked for. An enemy AllianceId of 0 means that there
  // is no match.
  if (!alliance.IsWar) {
    const bool has_enemy =
        AllianceModel::Instance().AllianceWarInfo().EnemyWarButtleInfo.AllianceId > 0;
    return has_enemy ? "" : Tr("alliance_war_out_desc");
  }
  const int level = ConfigExtend::GetInteger("ALLIANCE_WAR_NEED_HUMAN_LEVEL");
  const int score = ConfigExtend::GetInteger("ALLIANCE_WAR_NEED_WAR_SCORE");
  // The first requirement missed gives the whole text, so a player short of both level and score
  // reads only of the level. Reaching a number exactly is enough: with 10 required, level 9 is
  // turned down and level 10 passes.
  if (PlayerFacts::Instance().level() < level) return Tr("alliance_war_join_error_001", level);
  if (alliance.WarScore < score) return Tr("alliance_war_join_error_002", score);
  // A full alliance still fights; only one above the limit is held back.
  if (alliance.CurMemberNum > AllianceInfo::MaxMemberNum) return Tr("alliance_war_join_error_003");
  return "";
}

}  // namespace

bool AllianceModel::IsWarClose() {
  HOTFIX_RETURN(nullptr);
  // Only the exact text "1" closes the war; an empty switch or any other text leaves it open.
  return ApplicationModel::Instance().GetSwitch("league_war_close") == "1";
}

bool AllianceModel::IsWarBattleBegan() const {
  HOTFIX_RETURN(this);
  // The stage counts only while the player is in an alliance, whatever the war data still holds.
  return HasLeague() && AllianceWarInfo().WarStage == AllianceWarStage::BattleBegan;
}

void AllianceModel::UpdateWarRedPoint() {
  HOTFIX(this);
  AllianceWarData().UpdateWarRedPoint();
}

bool AllianceModel::IsWarNoticeVersion() {
  HOTFIX_RETURN(nullptr);
  const std::string needed = ApplicationModel::Instance().GetSwitch("league_war_notice_version");
  // True for a client older than the version in the switch. An equal version gives false, and so
  // does an empty switch, which asks for no version.
  return !needed.empty() && TextUtil::GetClientVersion(GlobalConstants::Instance().ClientVersion) <
                                TextUtil::GetClientVersion(needed);
}

// True tells the caller that the war is closed and the dialog has been asked for. It does not wait
// for the player: the way off the war map is taken later, when the dialog calls LeaveWarMap.
bool AllianceModel::WarCloseTip() {
  HOTFIX_RETURN(this);
  if (!IsWarClose()) return false;
  TipManager::Dialog(Tr("Function_close_title"), Tr("Function_close_text_tips"), Tr(kOkKey),
                     {this, &AllianceModel::LeaveWarMap}, true);
  return true;
}

void AllianceModel::LeaveWarMap() const {
  HOTFIX(this);
  TipManager::HideDialog();
  TipManager::HideErrorTip();
  // The tips above are hidden on every screen, but the jump and the window below are for a player
  // on the war map alone.
  if (ScreenManager::CurrentScreen() != ScreenType::SCREEN_ALLIANCE_WAR) return;
  // A back screen that is not listed leads home, so that no value of WarBackScreenId leaves the
  // player on the war map.
  switch (WarBackScreenId) {
    case ScreenType::SELECT_GATE:
    case ScreenType::SELECT_GATE_S2:
    case ScreenType::SELECT_GATE_S3: JumpManager::Instance().EnterMapScreen(false); break;
    case ScreenType::SCREEN_QUEST: JumpManager::Instance().EnterQuestScreen(false); break;
    default: JumpManager::Instance().EnterHomeScreen(false);
  }
  // Asked after the jump, not before: a player without an alliance must still get off the map, and
  // only the alliance window is left out.
  if (!HasLeague()) return;
  WindowManager::ShowWindow(
      WindowType::Window_Alliance,
      AllianceMenuParam{IsWarNoticeVersion() ? AllianceMenuType::Members : AllianceMenuType::War});
}

// True means stop: the player cannot fight and has been shown why. False means that there is no
// obstacle, and nothing is shown.
bool AllianceModel::ShowAllianceWarTwiceNotarize() const {
  HOTFIX_RETURN(this);
  const std::string obstacle = WarObstacle(MyAllianceInfo());
  if (!obstacle.empty()) AllianceNotificationModel::ShowNotice(obstacle);
  return !obstacle.empty();
}

bool AllianceModel::AllianceBossShowHarpoonHit() {
  HOTFIX_RETURN(nullptr);
  const HomeModel& home = HomeModel::Instance();
  constexpr auto kLodge = eBuildingType::HunterLodge;
  // The two counts add up, so a single lodge in either is enough: 0 + 1 > 0. With the switch off
  // the lodges do not matter.
  return ApplicationModel::Instance().TitanExtDropSwitch() &&
         home.GetBuildingCount(kLodge) + home.GetBackupBuildingCount(kLodge) > 0;
}

void AllianceModel::SCLeagueWarInit(const msg::SCLeagueWarInit& push) {
  HOTFIX(this, push);
  AllianceWarData().SCLeagueWarInit(&push);
}

void AllianceModel::SCLeagueWarUpdate(const msg::SCLeagueWarUpdate& push) {
  HOTFIX(this, push);
  AllianceWarData().SCLeagueWarUpdate(push);
}

void AllianceModel::SCAddWarLog(const msg::SCAddWarLog& push) {
  HOTFIX(this, push);
  // The war data gets the log before the notification goes out, so that a listener reading that
  // data does not run ahead of it.
  AllianceWarData().SCAddWarLog(push);
  Notify(ApplicationCMD::AllianceWarLockTarget, push);
}

void AllianceModel::SCUpdateWarGrid(const msg::SCUpdateWarGrid& push) {
  HOTFIX(this, push);
  AllianceWarData().SCUpdateWarGrid(push);
}

void AllianceModel::SCDeleteWarGrid(const msg::SCDeleteWarGrid& push) {
  HOTFIX(this, push);
  AllianceWarData().SCDeleteWarGrid(push);
}

void AllianceModel::SCLeagueWarReward(const msg::SCLeagueWarReward& push) {
  HOTFIX(this, push);
  // The result of a war is shown to a member of one of its sides only: not to a player who has
  // left that alliance since, nor to one in no alliance.
  const bool named =
      push.getInfos().empty() || std::ranges::count(push.getInfos(), MyAllianceInfo().Id,
                                                    &msg::DLeagueWarRewardInfo::getLeagueId) > 0;
  // This must come before the war data gets the push, or a foreign result would reach it. With
  // infos for alliances 7 and 9, a member of 7 goes on and a member of 8 stops here. A push
  // without infos names nobody and passes, which is why membership is tested by itself.
  if (!has_league_ || !named) return;
  AllianceWarData().SCLeagueWarReward(push);
  // The same result again, told anew (in another language): the window on the screen shows it, and
  // it is not queued to come up a second time once claimed.
  if (WindowManager::IsOpen(WindowType::Window_AllianceWarResults)) {
    Notify(ApplicationCMD::AllianceWarResultUpdate);
    return;
  }
  MessageQueueManager::Instance().AddMessage(MessageQueueType::AllianceWarResults, true,
                                             Payload::List{push});
}

void AllianceModel::SCLeagueWarBattle(const msg::SCLeagueWarBattle& reply) {
  HOTFIX(this, reply);
  // A failed reply leaves the opponent, the skill and the heroes of the last successful one in
  // place.
  if (reply.getResult()) {
    // A copy, because the name is rewritten on the next line while the reply is passed on below as
    // it came.
    MatchInfo = std::make_shared<msg::DMatchInfo>(*reply.getOpponentInfo());
    MatchInfo->setName(msg::Name(*MatchInfo));
    MedalLv = MedalLevel(MatchInfo->getMedal());
    WarSkillId = reply.getSkillId();
    // Emptied first: a position that this opponent leaves free would otherwise keep a hero of the
    // one before.
    TeamHeroDatas = {};
    for (const msg::DMatchHero& each : MatchInfo->getHeros()) {
      // Positions on the wire count from 1 and the slots from 0, so position 3 fills slot 2.
      // Position 0, or one past the last slot, is skipped, as it would write outside the array.
      if (each.getPosition() < 1 || each.getPosition() > std::ssize(TeamHeroDatas)) continue;
      const auto hero = std::make_shared<HeroData>();
      hero->InitAllianceWarData(*each.getHero(), each.getTroopSn(), each.getTroopLevel(),
                                each.getTroopGrade(), each.getHp(), each.getEquipmentSn(),
                                each.getEquipmentLevel(), each.getEquipmentRank());
      TeamHeroDatas[each.getPosition() - 1] = hero;
    }
  }
  // Last, so that the opponent's data is complete when the battle side takes over. It gets failed
  // replies too, and has to look at the result itself.
  BattleServerModel::Instance().SCLeagueWarBattle(reply);
}

void AllianceModel::SCObtainChestReward(const msg::SCObtainChestReward& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) return;
  ShowRewardBox({FromType::FROM_ALLIANCEWAR, Tr("alliance_war_chest_title"),
                 Tr("alliance_war_chest_level_txt", reply.getJoinPercent()), reply.dropinfo()});
  LogDebug("#dizi# {}", MessageToJson(reply));
}

void AllianceModel::SCSetJoinWar(const msg::SCSetJoinWar& reply) { HOTFIX(this, reply); }

void AllianceModel::SCAttackTarget(const msg::SCAttackTarget& reply) { HOTFIX(this, reply); }

void AllianceModel::SCObtainCountReward(const msg::SCObtainCountReward& reply) {
  HOTFIX(this, reply);
}

void AllianceModel::SCReleaseLock(const msg::SCReleaseLock& reply) { HOTFIX(this, reply); }
