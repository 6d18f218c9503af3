/*
 * Builds the battle's view of a team, either from the team in a start reply or, when no heroes are
 * held, from the player's own team. BattleTeamModel makes one BattleSHero per hero, which finds
 * its config rows and, for a worn artifact, an EquipmentSData with the summed stats and skill
 * effects. The hero list is a shared cache: Init replaces it, HeroList fills it when it is empty,
 * and Clear has to come before HeroList can build another team.
 */
#include "battle/model/battle_team_model.h"

#include <cstdlib>

#include "artifacts/model/artifact_data.h"
#include "battle/model/battle_utils.h"
#include "battle/model/edit_team_new_model.h"
#include "config/tables/conf_artifact_skill.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/items.pb.h"
#include "script/hot_fix.h"

namespace BattleServerTeamData {

// Needs a fresh object, because Apply adds to the sums already there and a second Init would count
// the skills twice. If the artifact row is missing, only Rank is set.
void EquipmentSData::Init(int sn, int level, int rank) {
  Rank = rank;
  ConfArtifacts = ::ConfArtifacts::Get(sn);
  if (!ConfArtifacts) return LogError("Artifact row {} is missing", sn);
  const ::ConfArtifacts& row = *ConfArtifacts;
  _atk_equipment = BattleUtils::GetArtifactBaseAtk(row, level - 1);
  _defence_equipment = BattleUtils::GetArtifactBaseDef(row, level - 1);
  _hp_equipment = BattleUtils::GetArtifactBaseHp(row, level - 1);
  const int skills[kSkillColumns] = {row.skill1, row.skill2, row.skill3, row.skill4};
  // The highest skill first, so that the lowest one that sets a field has the last word.
  for (int r = std::min(rank, kSkillColumns); r >= 1; --r) {
    // Rank 2 applies skill2 and then skill1, a rank above 4 applies the four columns, and a rank
    // below 1 none. A column of 0 or less holds no skill.
    if (skills[r - 1] <= 0) continue;
    const auto skill = ::ConfArtifactSkill::Get(skills[r - 1]);
    if (!skill) continue;
    ConfArtifactSkill = skill;
    Apply(*skill);
  }
}

void EquipmentSData::Apply(const ::ConfArtifactSkill& skill) {
  if (skill.specialSkillAddLevel > 0) SpecialSkillAddLevel += skill.specialSkillAddLevel;
  // Elements count from 1, so element 3 adds to index 2; a number outside 1 to 5 adds nothing.
  if (skill.elementalDamage > 0 && skill.elementalDamage <= kElements) {
    ElementalDamage.at(skill.elementalDamage - 1) += skill.elementalDamageValue;
  }
  SkillDamageValue += skill.skillDamageValue;
  AttackDamageValue += skill.attackDameageValue;
  MagicRecoverValue += skill.magicRecoveryValue;
  CritValue += skill.critValue;
  TreatmentValue += skill.treatmentValue;
  CritDamageValue += skill.critDamage;
  // From here on values replace instead of adding up, and a 0 leaves what an earlier skill stored.
  if (skill.skillPer != 0) SkillPer = skill.skillPer;
  if (skill.skillResist != 0) SkillResisit = skill.skillResist;
  if (skill.skillTalent != 0) {
    SkillTalent = skill.skillTalent;
    const auto talent = ConfSkill::Get(skill.skillTalent);
    SkillConfImpact = talent ? ConfImpact::Get(BattleUtils::GetFirstImpact(*talent)) : nullptr;
    SkillTalentEffect = skill.skillTalentEffect;
  }
}

// Picks the one number that the text shows. A level bonus is used as it is. Otherwise it is the
// elemental value, or the first non-zero value in the list, or critDamage, divided by 10: 155
// gives 15, and so does -155, because the sign is dropped.
std::string EquipmentSData::GetDesc(const ::ConfArtifactSkill& skill) {
  int n = skill.specialSkillAddLevel;
  if (n < 1) {
    int value = skill.critDamage;
    if (skill.elementalDamage >= 1) {
      value = skill.elementalDamageValue;
    } else {
      for (const int each : {skill.skillDamageValue, skill.attackDameageValue,
                             skill.magicRecoveryValue, skill.critValue, skill.treatmentValue}) {
        if (each != 0) {
          value = each;
          break;
        }
      }
    }
    n = value / 10;
  }
  // A value from -9 to 9 has become 0 in the division and, like a missing value, leads to the text
  // of the linked skill's impact below.
  if (n != 0) return Tr(skill.buffDes, std::abs(n));
  const int skill_id = skill.skillPer != 0      ? skill.skillPer
                       : skill.skillResist != 0 ? skill.skillResist
                                                : skill.skillTalent;
  const auto row = ConfSkill::Get(skill_id);
  if (!row) return "";
  const std::vector<int>& impacts =
      row->impactFriend.empty() ? row->impactEnemy : row->impactFriend;
  const auto impact = impacts.empty() ? nullptr : ConfImpact::Get(impacts.front());
  if (!impact) return "";
  const std::vector<int>& rates = skill.skillPer != 0 ? impact->rate : impact->talentRate;
  return Tr(impact->impactDes, rates.empty() ? 0 : rates.front());
}

// Changes the record it is given, so BattleTeamModel::Init passes a copy and leaves the reply as
// it was.
void BattleSHero::Init(std::shared_ptr<msg::DBattleHero> data) {
  ConfHeroData = ConfHero::Get(data->getSn());
  if (data->getSoldierSn() == 0 && ConfHeroData) {
    data->setSoldierSn(ConfHeroData->relation);
    data->setSoldierLevel(1);
  }
  // Looked up after the basic troop is filled in; earlier, a hero without a troop would get no row
  // for it.
  ConfTroopData = ConfTroops::Get(data->getSoldierSn());
  TalentsList.assign(data->getTalentsList().begin(), data->getTalentsList().end());
  if (data->getEquipmentSn() > 0) {
    equipmentSData = std::make_shared<EquipmentSData>();
    equipmentSData->Init(data->getEquipmentSn(), data->getEquipmentLevel(),
                         data->getEquipmentRank());
  }
  Dhero = std::move(data);
}

// Makes the kind of record that a start reply carries, so that getRank and the other getters can
// read Dhero whatever the source. Without a troop row the troop's sn is 0, and no basic troop is
// filled in. HeroList sets the real position afterwards.
void BattleSHero::Init(const HeroData& data, const TroopData& troopData) {
  auto record = std::make_shared<msg::DBattleHero>();
  record->setId(data.ID);
  record->setSn(data.ConfHero ? data.ConfHero->sn : 0);
  if (data.Dhero) {
    record->setSkillLevel(data.Dhero->getSkillLevel());
    record->setRank(data.Dhero->getRank());
    record->setLevel(data.Dhero->getLevel());
    record->setGrade(data.Dhero->getGrade());
  }
  record->setPosition(0);
  record->setSoldierSn(troopData.ConfTroops ? troopData.ConfTroops->sn : 0);
  record->setSoldierLevel(troopData.Level);
  for (const int talent : data.Talents()) record->addTalentsList(talent);
  ConfHeroData = data.ConfHero;
  ConfTroopData = troopData.ConfTroops;
  TalentsList.assign(data.Talents().begin(), data.Talents().end());
  Dhero = std::move(record);
}

void BattleSHero::Init(const HeroData& data) {
  TroopData none;
  Init(data, data.carryTroop ? *data.carryTroop : none);
  const auto& artifact = data.carryArtifact;
  if (artifact && artifact->Sn > 0) {
    equipmentSData = std::make_shared<EquipmentSData>();
    equipmentSData->Init(artifact->Sn, artifact->Level, artifact->Rank);
  }
}

Ptr<const ConfBuffUp> BattleSHero::GetTroopBuffUp() const {
  if (!ConfTroopData) return nullptr;
  // The key joins two numbers: buffUpID 12 at troop level 7 gives 1207. Levels must stay below
  // 100, since level 100 would give 1300, which belongs to buffUpID 13.
  return ConfBuffUp::Get(ConfTroopData->buffUpID * 100 + Dhero->getSoldierLevel());
}

int BattleSHero::getRank() const { return Dhero->getRank(); }
int BattleSHero::getLevel() const { return Dhero->getLevel(); }
int BattleSHero::getGrade() const { return Dhero->getGrade(); }

// A team without heroes leaves the list empty, and the next HeroList call then builds it from the
// player's own team. Heroes beyond kMostHeroes are logged but kept.
void BattleTeamModel::Init(const msg::DBattleTeam& battleTeam) {
  Clear();
  for (const msg::DBattleHero& each : battleTeam.getBattleHero()) {
    auto hero = std::make_shared<BattleSHero>();
    hero->Init(std::make_shared<msg::DBattleHero>(each));
    _heroList.push_back(std::move(hero));
  }
  for (const msg::DItemInfo& item : battleTeam.getBattleItem()) {
    _itemList.push_back(std::make_shared<msg::DItemInfo>(item));
  }
  if (std::ssize(_heroList) > kMostHeroes) LogError("编队英雄数量异常：{}", _heroList.size());
}

// Returns a reference to the member, so a later Clear or Init also changes the list that a caller
// still holds.
const std::vector<std::shared_ptr<BattleSHero>>& BattleTeamModel::HeroList(int teamId) {
  if (!_heroList.empty()) return _heroList;
  EditTeamNewModel& teams = EditTeamNewModel::Instance();
  const ::HeroList heroes = teams.GetTeamHeroList(teamId);
  const ::TroopList troops = teams.GetTeamTroopList(teamId);
  for (size_t i = 0; i < heroes.size(); ++i) {
    if (!heroes[i]) continue;
    auto hero = std::make_shared<BattleSHero>();
    TroopData none;
    hero->Init(*heroes[i], troops.at(i) ? *troops.at(i) : none);
    // The position follows the slot and not the place in the list: with slot 2 empty, slots 0, 1
    // and 3 give 0, 2 and 6.
    hero->Dhero->setPosition(static_cast<int>(2 * i));
    _heroList.push_back(std::move(hero));
  }
  return _heroList;
}

const BattleTeamModel::Items& BattleTeamModel::ItemList(int /*teamId*/) const { return _itemList; }

void BattleTeamModel::Clear() {
  _heroList.clear();
  _itemList.clear();
}

}  // namespace BattleServerTeamData
