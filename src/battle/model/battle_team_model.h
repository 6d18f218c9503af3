// The team of the current battle as the battle sees it: each hero with its rows, its troop, its
// talents and the worn artifact's stats and skill effects, and the battle items taken along.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "heroes/model/hero_data.h"
#include "protocol/messages_fwd.h"
#include "troops/model/troop_data.h"

struct ConfArtifactSkill;
struct ConfArtifacts;
struct ConfBuffUp;
struct ConfHero;
struct ConfImpact;
struct ConfTroops;

namespace BattleServerTeamData {

// What an artifact brings into battle at its level and rank.
class EquipmentSData {
 public:
  static constexpr int kSkillColumns = 4;
  static constexpr int kElements = 5;

  void Init(int sn, int level, int rank);
  int GetAtkEquipment() const { return _atk_equipment; }
  int GetDefEquipment() const { return _defence_equipment; }
  int GetHpEquipment() const { return _hp_equipment; }
  // The effect of one of its skills, as a localised text.
  static std::string GetDesc(const ConfArtifactSkill& confArtifactSkill);

  Ptr<const ::ConfArtifacts> ConfArtifacts;
  Ptr<const ::ConfArtifactSkill> ConfArtifactSkill;  // The lowest active skill.
  int SpecialSkillAddLevel = 0;
  std::array<int, kElements> ElementalDamage{};  // Element e at e - 1.
  int SkillDamageValue = 0;
  int AttackDamageValue = 0;
  int MagicRecoverValue = 0;
  int CritValue = 0;
  int TreatmentValue = 0;
  int CritDamageValue = 0;
  int SkillPer = 0;
  int SkillResisit = 0;
  int SkillTalent = 0;
  Ptr<const ConfImpact> SkillConfImpact;
  std::string SkillTalentEffect;
  int Rank = 0;

 private:
  void Apply(const ::ConfArtifactSkill& skill);

  int _atk_equipment = 0;
  int _defence_equipment = 0;
  int _hp_equipment = 0;
};

class BattleSHero {
 public:
  // From a start reply. A record without a troop gets the element's basic one, in place.
  void Init(std::shared_ptr<msg::DBattleHero> data);
  // From an owned hero and its troop, without an artifact.
  void Init(const HeroData& data, const TroopData& troopData);
  // From an owned hero with what it carries.
  void Init(const HeroData& data);

  bool IsHaveEquipment() const { return static_cast<bool>(equipmentSData); }
  Ptr<const ::ConfBuffUp> GetTroopBuffUp() const;
  int getRank() const;
  int getLevel() const;
  int getGrade() const;

  Ptr<const ConfHero> ConfHeroData;
  Ptr<const ConfTroops> ConfTroopData;
  std::shared_ptr<msg::DBattleHero> Dhero;
  std::vector<int> TalentsList;
  std::shared_ptr<EquipmentSData> equipmentSData;
};

class BattleTeamModel final : public SimpleSingleton<BattleTeamModel> {
 public:
  static constexpr int kMostHeroes = 5;
  using Items = std::vector<std::shared_ptr<const msg::DItemInfo>>;

  void Init(const msg::DBattleTeam& battleTeam);
  // Made from the player's team while there is none; until Clear, the same for any team.
  const std::vector<std::shared_ptr<BattleSHero>>& HeroList(int teamId);
  // The same whatever the team.
  const Items& ItemList(int teamId) const;
  void Clear();

 private:
  std::vector<std::shared_ptr<BattleSHero>> _heroList;
  Items _itemList;
};

}  // namespace BattleServerTeamData
