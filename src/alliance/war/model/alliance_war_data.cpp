/*
 * Turns the server's alliance war pushes into client state and answers the war screens' questions
 * from it. An init push replaces the state, an update push overwrites just the fields it
 * specifies, and the log and grid pushes change single entries. AllianceWarData takes each push
 * first, keeps the chest and join values itself and hands the rest to its AllianceWarInfo or, for
 * a reward, to its AllianceWarResultData. Changes to stage, energy or grids end by recomputing the
 * red dot, while an update also notifies listeners, so fields must be written before that. Map
 * slots are the exception: they live in the device's preferences, keyed by battle and side.
 */
#include "alliance/war/model/alliance_war_data.h"

#include <algorithm>

#include "alliance/model/alliance_data.h"
#include "alliance/model/alliance_records.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_alliance_war_skill.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "player/model/player_info_model.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/badges/red_dot.h"
#include "util/text_util.h"

namespace {

// Each battle has one key per side, so the own and the enemy map of the same battle never
// overwrite each other.
std::string PositionsKey(const std::string& battleId, bool isMySelf) {
  return (isMySelf ? "AllianceWarPos_MySelf_" : "AllianceWarPos_Enemy_") + battleId;
}

// In milliseconds, the unit of EndTime and NextCoverTime, which are compared with it directly.
int64_t ServerNow() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }

}  // namespace

// ---- AllianceWarLog

AllianceWarLog::AllianceWarLog(const AllianceWarInfo& war, const msg::DWarLog& log)
    : AttackerId(log.getAttackerId()),
      DefenderId(log.getDefenderId()),
      Point(log.getPoint()),
      CreateTime(log.getCreateTime()),
      war_(&war) {}

// Looked up at each call instead of stored, so the answer follows later grid pushes. The log holds
// a plain pointer to its war, which therefore has to outlive it.
WarMemberPtr AllianceWarLog::AttackMemberInfo() const {
  HOTFIX_RETURN(this);
  return war_->FindMember(AttackerId);
}

WarMemberPtr AllianceWarLog::DefenderMemberInfo() const {
  HOTFIX_RETURN(this);
  return war_->FindMember(DefenderId);
}

// ---- AllianceWarInfo

void AllianceWarInfo::SCLeagueWarInit(const msg::SCLeagueWarInit& push) {
  HOTFIX(this, push);
  // Comes before SetSides because SetSide skips the fields that a push doesn't specify; without it
  // those would carry over from the war before.
  Clear();
  JoinWar = push.getJoinWar();
  if (push.battleUIDSpecified()) BattleUID = push.getBattleUID();
  WarStage = static_cast<AllianceWarStage>(push.getWarStatus());
  EndTime = push.getNextTime();
  SetSides(push.getWarInfos());
  // Clear leaves the logs alone, so they are dropped here. Otherwise a second init would append
  // the same battles again and double each member's points.
  ClearLogs();
  for (const msg::DWarLog& log : push.getLogs())
    SetAllianceWarLog(std::make_shared<AllianceWarLog>(*this, log));
  SkillId = push.getSkillId();
  Spectator = push.getSpectator();
  CurEnergy = push.getEnergy();
  NextCoverTime = push.getNextCoverTime();
  WinStatus = push.getWinStatus();
  // Has to follow the assignments above, as the dot is worked out from the stage, the spectator
  // flag and the energy.
  UpdateWarRedPoint();
}

void AllianceWarInfo::SCLeagueWarUpdate(const msg::SCLeagueWarUpdate& push) {
  HOTFIX(this, push);
  if (push.battleUIDSpecified()) BattleUID = push.getBattleUID();
  if (push.joinWarSpecified()) JoinWar = push.getJoinWar();
  if (push.warStatusSpecified()) WarStage = static_cast<AllianceWarStage>(push.getWarStatus());
  if (push.nextTimeSpecified()) EndTime = push.getNextTime();
  // A specified change with an empty list empties both sides. With a filled list just the listed
  // sides are touched, so a push with one side leaves the other as it was.
  if (push.warInfoChangeSpecified()) {
    if (push.getWarInfos().empty()) {
      MyWarButtleInfo.Clear();
      EnemyWarButtleInfo.Clear();
    } else {
      SetSides(push.getWarInfos());
    }
  }
  if (push.skillIdSpecified()) SkillId = push.getSkillId();
  if (push.spectatorSpecified()) Spectator = push.getSpectator();
  if (push.energySpecified()) CurEnergy = push.getEnergy();
  if (push.nextCoverTimeSpecified()) NextCoverTime = push.getNextCoverTime();
  if (push.winStatusSpecified()) WinStatus = push.getWinStatus();
  if (push.clearLogsSpecified() && push.getClearLogs()) ClearLogs();
  UpdateWarRedPoint();
  // Sent last, so that listeners who read the war in answer find all the new values and the
  // matching red dot.
  Notify(ApplicationCMD::AllianceWarUpdate);
}

// Adds to the logs already held, and to their members' points; a full replacement needs ClearLogs
// first.
void AllianceWarInfo::SCAddWarLog(const msg::SCAddWarLog& push) {
  HOTFIX(this, push);
  for (const msg::DWarLog& log : push.getAddLogs())
    SetAllianceWarLog(std::make_shared<AllianceWarLog>(*this, log));
}

void AllianceWarInfo::SCUpdateWarGrid(const msg::SCUpdateWarGrid& push) {
  HOTFIX(this, push);
  // The grid is offered to both sides, without first working out which of them holds the member.
  for (const msg::DWarGrid& grid : push.getGrids()) {
    MyWarButtleInfo.UpdateWarMemberInfo(grid);
    EnemyWarButtleInfo.UpdateWarMemberInfo(grid);
  }
  UpdateWarRedPoint();
}

void AllianceWarInfo::SCDeleteWarGrid(const msg::SCDeleteWarGrid& push) {
  HOTFIX(this, push);
  for (const int64_t id : push.getHumanId()) {
    MyWarButtleInfo.RemoveWarMemberInfo(id);
    EnemyWarButtleInfo.RemoveWarMemberInfo(id);
  }
  UpdateWarRedPoint();
}

// Merges one side: the id is always taken, while name, banner and points change only when
// specified. The member list is replaced as a whole, and only when the push flags a grid change,
// so a push about points alone keeps the members.
void AllianceWarInfo::SetSide(WarButtleInfo& side, const msg::DLeagueWarInfo& info) {
  HOTFIX(this, side, info);
  side.AllianceId = info.getLeagueId();
  if (info.nameSpecified()) side.SetAllianceName(info.getName());
  if (info.bannerBackgroudSpecified()) side.IconBgId = info.getBannerBackgroud();
  if (info.bannerSpecified()) side.IconId = info.getBanner();
  if (info.warPointSpecified()) side.Point = SaturateCast<int>(info.getWarPoint());
  if (info.getGridChange()) side.SetWarMemberInfo(info.getGrids());
}

void AllianceWarInfo::SetSides(
    const google::protobuf::RepeatedPtrField<msg::DLeagueWarInfo>& infos) {
  HOTFIX(this, infos);
  for (const msg::DLeagueWarInfo& info : infos) {
    // The alliance's own id decides the side, and whatever differs from it is the enemy. With own
    // id 7, infos for 7 and 9 fill the own and the enemy side. The alliance record must hold its
    // id before a push arrives.
    if (info.getLeagueId() == alliance_->AllianceInfo().Id) {
      SetMyWarButtleInfo(info);
    } else {
      SetEnemyWarButtleInfo(info);
    }
  }
}

void AllianceWarInfo::SetAllianceWarLog(WarLogPtr log) {
  HOTFIX(this, log);
  // The total must be added before the log is moved into the list, since the moved pointer is null
  // afterwards. A member's first log starts from 0: logs of 2 and 1.5 points make 3.5.
  member_points_[log->AttackerId] += log->Point;
  logs_.push_back(std::move(log));
}

// List and totals are emptied together, because the totals are a running sum of the listed logs.
void AllianceWarInfo::ClearLogs() {
  HOTFIX(this);
  logs_.clear();
  member_points_.clear();
}

// BattleUID, WinStatus and the logs with their points stay as they are; SCLeagueWarInit deals with
// those itself.
void AllianceWarInfo::Clear() {
  HOTFIX(this);
  JoinWar = false;
  WarStage = AllianceWarStage::None;
  Spectator = false;
  NextCoverTime = 0;
  SkillId = 0;
  CurEnergy = 0;
  EndTime = 0;
  MyWarButtleInfo.Clear();
  EnemyWarButtleInfo.Clear();
}

// The dot is 1 before the battle while the defence team has a free place, and 1 during it while
// energy is left. Spectators, other stages and a missing team give 0, which is still written so
// that an earlier dot goes out.
void AllianceWarInfo::UpdateWarRedPoint() const {
  HOTFIX(this);
  int count = 0;
  if (!Spectator && WarStage == AllianceWarStage::BattleBefore) {
    const auto team = EditTeamNewModel::Instance().GetDefTeamData(TeamType::AllianceBattleDefTeam);
    count = team && !team->TeamHeroIsFull() ? 1 : 0;
  } else if (!Spectator && WarStage == AllianceWarStage::BattleBegan) {
    count = CurEnergy > 0 ? 1 : 0;
  }
  RedDotManager::Instance().SetPoint(RedDotType::AllianceWar, count);
}

// Stored as "id,slot" pairs joined by semicolons, in order of id: {12: 3, 15: 4} becomes
// "12,3;15,4". GetAllianceWarPos reads this format, so the two must change together.
void AllianceWarInfo::SetAllianceWarPos(const std::string& battleId,
                                        const std::map<int64_t, int>& positions, bool isMySelf) {
  HOTFIX(nullptr, battleId, positions, isMySelf);
  if (battleId.empty()) return;
  std::string value;
  for (const auto& [id, slot] : positions)
    value += std::to_string(id) + "," + std::to_string(slot) + ";";
  while (value.ends_with(';')) value.pop_back();
  Service<Preferences>().SetString(PositionsKey(battleId, isMySelf), value);
}

// Damaged parts are skipped instead of failing the whole text: "12,3;x;15" yields just 12 at slot
// 3. If an id appears twice, its first slot stays, as emplace doesn't overwrite.
std::map<int64_t, int> AllianceWarInfo::GetAllianceWarPos(const std::string& battleId,
                                                          bool isMySelf) {
  HOTFIX_RETURN(nullptr, battleId, isMySelf);
  std::map<int64_t, int> positions;
  if (battleId.empty()) return positions;
  const std::string value = Service<Preferences>().GetString(PositionsKey(battleId, isMySelf));
  for (const std::string_view part : Split(value, ';')) {
    if (part.empty()) continue;
    const auto pieces = Split(part, ',');
    if (pieces.size() < 2) continue;
    const auto id = ParseNumber<int64_t>(pieces[0]);
    const auto slot = ParseNumber<int>(pieces[1]);
    // Tests whether both numbers could be parsed, not their values, so slot 0 is kept.
    if (id && slot) positions.emplace(*id, *slot);
  }
  return positions;
}

// The subtraction is done in 64-bit integers before the change to float. A float couldn't hold a
// present-day timestamp in milliseconds exactly, but the short remainder fits far better: 150180
// becomes 150.18 and then 150.
int WarSecondsLeft(int64_t end_millis) {
  return SaturateCast<int>(static_cast<float>(end_millis - ServerNow()) * 0.001F);
}

// NotNow, NoTarget and unknown codes share the general text; the member's name appears only for
// Defeated.
std::string WarAttackRefusal(int errorCode, const std::string& memberName) {
  switch (static_cast<WarAttackError>(errorCode)) {
    case WarAttackError::Defeated: return Tr("alliance_war_target_defeated_tips", memberName);
    case WarAttackError::Taken: return Tr("alliance_war_attack_error_005");
    case WarAttackError::NoEnergy: return Tr("alliance_war_no_energy_tips");
    default: return Tr("alliance_war_cannot_attack");
  }
}

// The exact end still counts as running. After Clear the end is 0, which reads as long past.
bool AllianceWarInfo::IsEndTime() const {
  HOTFIX_RETURN(this);
  return EndTime - ServerNow() < 0;
}

// The cap, not the energy left, which is CurEnergy from the server. In the battle stage it is 3
// until NextCoverTime and 6 from that very millisecond on; in other stages it is 0.
int AllianceWarInfo::MaxEnergy() const {
  HOTFIX_RETURN(this);
  if (WarStage != AllianceWarStage::BattleBegan) return 0;
  return ServerNow() < NextCoverTime ? kEnergyBeforeCover : kEnergyAfterCover;
}

// The three numbers are the first cap, the rise and the final cap: 3, 3 and 6.
std::string AllianceWarInfo::EnergyDesc() {
  HOTFIX_RETURN(nullptr);
  return Tr("alliance_war_energy_desc", kEnergyBeforeCover, kEnergyAfterCover - kEnergyBeforeCover,
            kEnergyAfterCover);
}

// Null when the skill table has no row for SkillId, so callers need to allow for a missing
// picture.
std::shared_ptr<Sprite> AllianceWarInfo::SkillSprite() const {
  HOTFIX_RETURN(this);
  const auto skill = ConfAllianceWarSkill::Get(SkillId);
  return skill ? Icons().GetIconSprite(IconType::Alliance, skill->skillImage) : nullptr;
}

std::string AllianceWarInfo::SkillDesc() const {
  HOTFIX_RETURN(this);
  const auto skill = ConfAllianceWarSkill::Get(SkillId);
  return skill ? Tr(skill->ruleDesc) : "";
}

// Sorts on each call, since new logs are simply appended: times 10, 30, 20 come out as 30, 20, 10,
// and equal times keep their order. The reference is to the live list, so a later log push can
// invalidate iterators into it.
const std::vector<WarLogPtr>& AllianceWarInfo::AllianceWarAllLogs() {
  std::ranges::stable_sort(logs_, std::greater{}, &AllianceWarLog::CreateTime);
  return logs_;
}

// Relies on the sort above to have the newest in front. The minimum keeps the range inside the
// list when fewer than three logs exist, and the result is a copy that later pushes don't alter.
std::vector<WarLogPtr> AllianceWarInfo::AllianceWarLatestLogs() {
  HOTFIX_RETURN(this);
  const auto& all = AllianceWarAllLogs();
  return {all.begin(), all.begin() + std::min<std::ptrdiff_t>(std::ssize(all), kLatestLogs)};
}

// Uses find, which adds no entry for a member without a logged attack; such a member has 0.
float AllianceWarInfo::GetMemberPoint(int64_t id) const {
  HOTFIX_RETURN(this, id);
  const auto found = member_points_.find(id);
  return found == member_points_.end() ? 0 : found->second;
}

std::vector<WarMemberPtr> AllianceWarInfo::GetWarAllMemberInfos() const {
  HOTFIX_RETURN(this);
  // A copy, so that sorting doesn't disturb the own side's order.
  std::vector<WarMemberPtr> all = MyWarButtleInfo.GetWarMemberInfos();
  std::ranges::copy(EnemyWarButtleInfo.GetWarMemberInfos(), std::back_inserter(all));
  // Points of 5, 5 and 0 with powers of 900, 1200 and 2000 give the order 1200, 900, 2000. Members
  // equal in both keep the copied order, own side before enemy.
  std::ranges::stable_sort(all, [this](const WarMemberPtr& a, const WarMemberPtr& b) {
    const float pa = GetMemberPoint(a->Id);
    const float pb = GetMemberPoint(b->Id);
    if (pa != pb) return pa > pb;
    return a->TeamPower > b->TeamPower;
  });
  return all;
}

// The own side is asked first and wins if both should hold the id.
WarMemberPtr AllianceWarInfo::FindMember(int64_t id) const {
  HOTFIX_RETURN(this, id);
  if (auto own = MyWarButtleInfo.GetWarMemberInfo(id)) return own;
  return EnemyWarButtleInfo.GetWarMemberInfo(id);
}

// ---- Results

void AllianceWarResultInfo::SetAllianceWarResultInfo(const msg::DLeagueWarRewardInfo& record) {
  HOTFIX(this, record);
  AllianceId = record.getLeagueId();
  _AllianceName = TextUtil::FilterFontSizeTag(record.getName(), true);
  AllianceIconBgId = record.getBannerBackgroud();
  AllianceIconId = record.getBanner();
  AlliancePoint = record.getPoint();
  Energy = record.getEnergy();
  MemberId = record.getHumanId();
  str_memberName = TextUtil::FilterFontSizeTag(record.getHumanName(), true);
  MemberIconId = record.getImageId();
  MemberAvatarInfo = record.getAvatarInfo();
  MemberLevel = record.getLevel();
  MemberTrophies = record.getMedal();
  MemberPoint = record.getHumanPoint();
}

std::string AllianceWarResultInfo::AllianceName() const {
  HOTFIX_RETURN(this);
  return TextUtil::FilterFontSizeTag(_AllianceName, true);
}

std::string AllianceWarResultInfo::MemberName() const {
  HOTFIX_RETURN(this);
  return TextUtil::FilterFontSizeTag(str_memberName, true);
}

std::shared_ptr<Sprite> AllianceWarResultInfo::AllianceIconBgSprite() const {
  HOTFIX_RETURN(this);
  return AllianceFlagBgSprite(AllianceIconBgId);
}

std::shared_ptr<Sprite> AllianceWarResultInfo::AllianceIconSprite() const {
  HOTFIX_RETURN(this);
  return AllianceFlagSprite(AllianceIconId);
}

void AllianceWarResultData::SCLeagueWarReward(const msg::SCLeagueWarReward& push) {
  HOTFIX(this, push);
  // Needed because the sides below are appended; without it the previous result's would remain in
  // front.
  Clear();
  WinStatus = push.getWinStatus();
  // Copied out of the push, which is only borrowed here. Whoever still shares an older drop keeps
  // it alive after Clear.
  DropInfo = std::make_shared<msg::DDropInfo>(*push.getDropInfo());
  for (const msg::DLeagueWarRewardInfo& info : push.getInfos())
    m_AllianceWarResultInfos.emplace_back().SetAllianceWarResultInfo(info);
}

void AllianceWarResultData::Clear() {
  HOTFIX(this);
  WinStatus = 0;
  DropInfo = nullptr;
  m_AllianceWarResultInfos.clear();
}

// ---- AllianceWarData

void AllianceWarData::SCLeagueWarInit(const msg::SCLeagueWarInit* push) {
  HOTFIX(this, push);
  Clear();
  if (!push) return;
  CurChestScore = push->getWarChestAmount();
  WarChestComplete = push->getWarChestComplete();
  JoinPoint = push->getJoinPoint();
  AllianceWarInfo.SCLeagueWarInit(*push);
}

void AllianceWarData::SCLeagueWarUpdate(const msg::SCLeagueWarUpdate& push) {
  HOTFIX(this, push);
  if (push.warChestAmountSpecified()) CurChestScore = push.getWarChestAmount();
  if (push.warChestCompleteSpecified()) WarChestComplete = push.getWarChestComplete();
  if (push.joinPointSpecified()) JoinPoint = push.getJoinPoint();
  // Passed on last because this call notifies listeners, who would otherwise still see the old
  // chest and join values.
  AllianceWarInfo.SCLeagueWarUpdate(push);
}

// Leaves AllianceWarResultData alone, so the last result outlives the init of the next war.
void AllianceWarData::Clear() {
  HOTFIX(this);
  CurChestScore = 0;
  AllianceWarInfo.Clear();
}

int AllianceWarData::MaxChestScore() {
  HOTFIX_RETURN(nullptr);
  return ConfigExtend::GetInteger("ALLIANCE_WAR_CHEST_MAX_NUMBER");
}

void AllianceWarInfo::SetMyWarButtleInfo(const msg::DLeagueWarInfo& info) {
  HOTFIX(this, info);
  SetSide(MyWarButtleInfo, info);
}

void AllianceWarInfo::SetEnemyWarButtleInfo(const msg::DLeagueWarInfo& info) {
  HOTFIX(this, info);
  SetSide(EnemyWarButtleInfo, info);
}

void AllianceWarData::SCAddWarLog(const msg::SCAddWarLog& push) {
  HOTFIX(this, push);
  AllianceWarInfo.SCAddWarLog(push);
}

void AllianceWarData::SCUpdateWarGrid(const msg::SCUpdateWarGrid& push) {
  HOTFIX(this, push);
  AllianceWarInfo.SCUpdateWarGrid(push);
}

void AllianceWarData::SCDeleteWarGrid(const msg::SCDeleteWarGrid& push) {
  HOTFIX(this, push);
  AllianceWarInfo.SCDeleteWarGrid(push);
}

// Touches the result alone; the stage and sides of the war change through their own pushes.
void AllianceWarData::SCLeagueWarReward(const msg::SCLeagueWarReward& push) {
  HOTFIX(this, push);
  AllianceWarResultData.SCLeagueWarReward(push);
}

void AllianceWarData::UpdateWarRedPoint() const {
  HOTFIX(this);
  AllianceWarInfo.UpdateWarRedPoint();
}
