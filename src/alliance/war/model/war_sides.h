// The two sides of an alliance war as the client holds them: a side, its members (the slots of the
// war map) and each member's defending heroes with what is left of their hit points.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>
#include "alliance/model/alliance_types.h"
#include "alliance/war/model/war_types.h"
#include "heroes/model/talent_model.h"

#include "protocol/messages_fwd.h"

struct ArtifactData;
struct HeroData;
struct Sprite;
struct TroopData;
class WarButtleInfo;

// One defending hero.
struct WarHeroInfo {
  void SetWarHeroInfo(const msg::DWarGridHero* record);
  void AddTalentsBonus(const TalentModel::Addition& bonuses);
  static int HeroEvolveHpBuffRate(int star, int relation, int evolveLevel);

  std::shared_ptr<Sprite> IconSprite() const;
  std::shared_ptr<Sprite> AvatarBgSprite() const;
  std::shared_ptr<Sprite> BgSprite() const;

  int Sn = 0;
  int CurHp = 0;
  int MaxHp = 0;
  int Position = 0;
  int TroopSn = 0;
  int TroopLevel = 0;
  int ArtifactSn = 0;
  int ArtifactLevel = 0;
  int ArtifactRank = 0;
  std::shared_ptr<::HeroData> HeroData;
  std::shared_ptr<::TroopData> TroopData;
  std::shared_ptr<::ArtifactData> ArtifactData;

 private:
  std::shared_ptr<const msg::DWarGridHero> record_;
};

using WarHeroPtr = std::shared_ptr<WarHeroInfo>;

// One member of a side: a slot on the war map. Windows and slot views hold it while pushes
// replace it, so it is shared.
class WarMemberInfo {
 public:
  static constexpr int kHeroSlots = 5;
  // The values of Status.
  static constexpr int kFacing = 1;
  static constexpr int kFighting = 2;
  static constexpr int kReviving = 3;

  explicit WarMemberInfo(const WarButtleInfo* side) : side_(side) {}

  // A partial record changes only what it holds.
  void SetWarHeroInfo(const msg::DWarGrid& grid);
  void Clear();

  std::string Name() const;
  bool IsMySelf() const;
  // Some slot of a team is empty; a member without a team lacks nothing.
  bool IsHeroLack() const;
  // No hero is left standing; a member without heroes counts as dead.
  bool IsDeath() const;
  bool IsShownOnline() const;
  std::string OnlineSprite() const;
  std::string OnlineDesc() const;
  std::string AllianceName() const;
  std::shared_ptr<Sprite> AllianceIconBgSprite() const;
  std::shared_ptr<Sprite> AllianceIconSprite() const;
  ::CampType AllianceCampType() const;

  int64_t Id = 0;
  int IconId = 0;
  int64_t AvatarInfo = 0;
  AllianceMemberType Type = AllianceMemberType::None;
  int Level = 0;
  int Trophies = 0;
  int64_t JoinTime = 0;
  bool Online = false;
  int Energy = 0;
  bool LeaveLeague = false;
  bool ResurgenceMovie = false;
  int TeamPower = 0;
  int TeamCost = 0;
  float CurrentPoint = 0;
  float BonusPoint = 0;
  int Status = 0;
  int64_t ResurgenceTime = 0;
  int64_t TargetId = 0;
  // Five slots, index position - 1, null where empty; or none at all.
  std::vector<WarHeroPtr> WarHeroInfos;

 private:
  const WarButtleInfo* side_;
  std::string name_;
};

using WarMemberPtr = std::shared_ptr<WarMemberInfo>;

// One side of the war: an alliance and its members.
class WarButtleInfo {
 public:
  template <class Record>
  using Records = google::protobuf::RepeatedPtrField<Record>;

  explicit WarButtleInfo(::CampType camp) : CampType(camp) {}

  void SetWarMemberInfo(const Records<msg::DWarGrid>& grids);
  // Nothing for a member of the other side.
  void UpdateWarMemberInfo(const msg::DWarGrid& grid);
  void RemoveWarMemberInfo(int64_t id);
  WarMemberPtr GetWarMemberInfo(int64_t id) const;
  // Rank first, the leader before the members; then the weaker team first.
  std::vector<WarMemberPtr> GetWarMemberInfos() const;
  void Clear();

  void SetAllianceName(std::string_view name);
  const std::string& AllianceName() const { return name_; }
  std::shared_ptr<Sprite> IconBgSprite() const;
  std::shared_ptr<Sprite> IconSprite() const;
  int Energy() const;

  const ::CampType CampType;
  int64_t AllianceId = 0;
  int IconBgId = 0;
  int IconId = 0;
  int Point = 0;

 private:
  std::string name_;
  std::map<int64_t, WarMemberPtr> members_;
};
