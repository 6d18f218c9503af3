// The alliance war of the player's own alliance as the client holds it: the stage and its end, the
// player's energy, the two sides, the battle logs with each member's points, the chest and the last
// result. Only the server's pushes change it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/war/model/war_sides.h"

class AllianceData;
class AllianceWarInfo;
struct Sprite;

// The whole seconds from now to a time of the server's clock in milliseconds, as every count-down
// of the war shows them: cut, never rounded up, so that 150.18 seconds are 150.
int WarSecondsLeft(int64_t end_millis);

// What the server answers when it refuses the player an attack on a member.
enum class WarAttackError { NotNow = 1, NoEnergy = 2, NoTarget = 3, Taken = 4, Defeated = 5 };

// Why the attack on a member, named by `memberName`, is refused, as the player is told.
std::string WarAttackRefusal(int errorCode, const std::string& memberName);

// One battle of the war.
struct AllianceWarLog {
  AllianceWarLog(const AllianceWarInfo& war, const msg::DWarLog& log);

  // Looked up in the own side, then the enemy's; null when neither holds the member.
  WarMemberPtr AttackMemberInfo() const;
  WarMemberPtr DefenderMemberInfo() const;

  int64_t AttackerId = 0;
  int64_t DefenderId = 0;
  float Point = 0;
  int64_t CreateTime = 0;

 private:
  const AllianceWarInfo* war_;
};

using WarLogPtr = std::shared_ptr<AllianceWarLog>;

// The war itself.
class AllianceWarInfo {
 public:
  static constexpr int kEnergyBeforeCover = 3;
  static constexpr int kEnergyAfterCover = 6;
  static constexpr int kLatestLogs = 3;

  explicit AllianceWarInfo(const AllianceData& alliance) : alliance_(&alliance) {}

  void SCLeagueWarInit(const msg::SCLeagueWarInit& push);
  void SCLeagueWarUpdate(const msg::SCLeagueWarUpdate& push);
  void SCAddWarLog(const msg::SCAddWarLog& push);
  void SCUpdateWarGrid(const msg::SCUpdateWarGrid& push);
  void SCDeleteWarGrid(const msg::SCDeleteWarGrid& push);
  void SetMyWarButtleInfo(const msg::DLeagueWarInfo& info);
  void SetEnemyWarButtleInfo(const msg::DLeagueWarInfo& info);
  void SetAllianceWarLog(WarLogPtr log);
  void Clear();
  void UpdateWarRedPoint() const;

  // The slots that the war map gave each member, kept on the device for the whole war. An empty
  // battle id keeps nothing.
  static void SetAllianceWarPos(const std::string& battleId,
                                const std::map<int64_t, int>& positions, bool isMySelf);
  static std::map<int64_t, int> GetAllianceWarPos(const std::string& battleId, bool isMySelf);

  bool IsEndTime() const;
  int MaxEnergy() const;
  // The energy tip's text: what an attack costs, and how the count and the cap rise halfway
  // through the war time.
  static std::string EnergyDesc();
  std::shared_ptr<Sprite> SkillSprite() const;
  std::string SkillDesc() const;
  // The newest first; sorts the stored list.
  const std::vector<WarLogPtr>& AllianceWarAllLogs();
  std::vector<WarLogPtr> AllianceWarLatestLogs();
  float GetMemberPoint(int64_t id) const;
  // Both sides, the most points first, then the stronger team.
  std::vector<WarMemberPtr> GetWarAllMemberInfos() const;
  WarMemberPtr FindMember(int64_t id) const;

  bool JoinWar = false;
  std::string BattleUID;
  AllianceWarStage WarStage = AllianceWarStage::None;
  int64_t EndTime = 0;
  WarButtleInfo MyWarButtleInfo{CampType::Own};
  WarButtleInfo EnemyWarButtleInfo{CampType::Enemy};
  int SkillId = 0;
  bool Spectator = false;
  int CurEnergy = 0;
  int64_t NextCoverTime = 0;
  int WinStatus = 0;

 private:
  void SetSide(WarButtleInfo& side, const msg::DLeagueWarInfo& info);
  void SetSides(const google::protobuf::RepeatedPtrField<msg::DLeagueWarInfo>& infos);
  void ClearLogs();

  const AllianceData* alliance_;
  std::vector<WarLogPtr> logs_;
  std::map<int64_t, float> member_points_;
};

// One side's result, with the member it features.
struct AllianceWarResultInfo {
  void SetAllianceWarResultInfo(const msg::DLeagueWarRewardInfo& record);

  std::string AllianceName() const;
  std::string MemberName() const;
  std::shared_ptr<Sprite> AllianceIconBgSprite() const;
  std::shared_ptr<Sprite> AllianceIconSprite() const;

  int64_t AllianceId = 0;
  int AllianceIconBgId = 0;
  int AllianceIconId = 0;
  int AlliancePoint = 0;
  int Energy = 0;
  int64_t MemberId = 0;
  int MemberIconId = 0;
  int64_t MemberAvatarInfo = 0;
  int MemberLevel = 0;
  int MemberTrophies = 0;
  int MemberPoint = 0;

 private:
  std::string _AllianceName;
  std::string str_memberName;
};

// The result of the war that ended last.
class AllianceWarResultData {
 public:
  void SCLeagueWarReward(const msg::SCLeagueWarReward& push);
  void Clear();

  const std::vector<AllianceWarResultInfo>& AllianceWarResultInfos() const {
    return m_AllianceWarResultInfos;
  }

  int WinStatus = 0;
  std::shared_ptr<const msg::DDropInfo> DropInfo;

 private:
  std::vector<AllianceWarResultInfo> m_AllianceWarResultInfos;
};

// One per alliance record; the player's own is the one that pushes fill.
class AllianceWarData {
 public:
  explicit AllianceWarData(const AllianceData& alliance) : AllianceWarInfo(alliance) {}

  void SCLeagueWarInit(const msg::SCLeagueWarInit* push);
  void SCLeagueWarUpdate(const msg::SCLeagueWarUpdate& push);
  void SCAddWarLog(const msg::SCAddWarLog& push);
  void SCUpdateWarGrid(const msg::SCUpdateWarGrid& push);
  void SCDeleteWarGrid(const msg::SCDeleteWarGrid& push);
  void SCLeagueWarReward(const msg::SCLeagueWarReward& push);
  void UpdateWarRedPoint() const;
  void Clear();

  // 0 when the constant is missing or no number.
  static int MaxChestScore();

  int CurChestScore = 0;
  bool WarChestComplete = false;
  int JoinPoint = 0;
  ::AllianceWarInfo AllianceWarInfo;
  ::AllianceWarResultData AllianceWarResultData;
};
