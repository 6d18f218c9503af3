// The client's records of an alliance and its people. Texts that players wrote are stored without
// size and style tags.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/model/alliance_types.h"
#include "protocol/messages_fwd.h"

struct Sprite;

// The two parts of an alliance's flag, keys of ConfAllianceFlag. Null without a row; the pattern is
// also null for the empty one.
std::shared_ptr<Sprite> AllianceFlagBgSprite(int sn);
std::shared_ptr<Sprite> AllianceFlagSprite(int sn);

struct AllianceInfo {
  static constexpr int MaxMemberNum = 30;

  void SetAllianceInfo(const msg::DLeagueInfo& info);
  // Keeps the officer counts, the activity level and whether the notice is allowed.
  void Clear();

  // Null without a table row, and for the empty symbol.
  std::shared_ptr<Sprite> IconBgSprite() const;
  std::shared_ptr<Sprite> IconSprite() const;
  std::shared_ptr<Sprite> LanguageSprite() const;
  std::string LanguageText() const;

  static int MaxLeaderNum();
  static int MaxCoLeaderNum();
  bool IsCanAppointCoLeader() const { return CurCoLeaderNum < MaxCoLeaderNum(); }
  int64_t Score() const;
  bool IsNewNotice() const { return LeagueNoticeForbid && !LeagueNotice.empty(); }

  int64_t Id = 0;
  int IconBgId = 0;
  int IconId = 0;
  std::string Name;
  std::string Desc;
  // Counted by AllianceData::GetAllianceMemberInfos.
  int CurLeaderNum = 0;
  int CurCoLeaderNum = 0;
  int CurElderNum = 0;
  int CurMemberNum = 0;
  std::string LeaderName;
  AllianceType Type = AllianceType::None;
  int RequiredTrophies = 0;
  int LanguageId = 0;
  int GveLevel = 0;
  int64_t TotalMedals = 0;
  int64_t TitanScore = 0;
  int64_t WarScore = 0;
  std::vector<int> LabelList;
  bool LeagueNoticeForbid = false;  // The opposite of the wire's flag: true allows the notice.
  std::string LeagueNotice;
  bool IsWar = false;
};

struct AllianceMemberInfo {
  void SetAllianceMemberInfo(int64_t leagueId, const msg::DLeagueMember& member);

  bool IsMySelf() const;
  bool IsLeader() const { return Type == AllianceMemberType::Leader; }
  bool IsCoLeader() const { return Type == AllianceMemberType::CoLeader; }
  bool IsOfficer() const { return IsLeader() || IsCoLeader() || Type == AllianceMemberType::Elder; }

  int64_t AllianceId = 0;
  int64_t Id = 0;
  int IconId = 0;
  int64_t AvatarInfo = 0;
  AllianceMemberType Type = AllianceMemberType::None;
  std::string Name;
  int Level = 0;
  int Trophies = 0;
  int64_t JoinTime = 0;
};

// An application to join.
struct AllianceMemberRequestInfo {
  void SetAllianceMemberRequestInfo(const msg::DLeagueRequest& request);

  int64_t Id = 0;
  std::string Name;
  int IconId = 0;
  int Level = 0;
  int64_t RequestTime = 0;
  std::string RequestDesc;
  int RaidsScore = 0;
  int64_t AvatarInfo = 0;
};

// A row of a titan hunt's ranking.
struct MemberDamageInfo {
  void SetMemberDamageInfo(const msg::DLeagueBossTopPlayer& player);

  int64_t MemberId = 0;
  std::string MemberName;
  int Damage = 0;
};
