/*
 * Keeps a team as plain ids and looks the units up on each call, so a unit that is gone shows as
 * null and not as stale data. The owned and the balanced view share the same slots and differ only
 * in the UnitSource that resolves them. SetTeamInfo fills a team from the server's message, and
 * SwitchProtoData writes one back without the positions that have no hero. Equals reads troop ids
 * as that message does, so a basic troop in place of none is not taken for a change.
 */
#include "battle/model/team_data.h"

#include <algorithm>

#include "artifacts/model/artifact_model.h"
#include "battle/model/team_type.h"
#include "battle/model/unit_source.h"
#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "protocol/league_war.pb.h"
#include "protocol/teams.pb.h"
#include "script/hot_fix.h"

namespace {

using Slot = std::pair<int, int>;

// An id below the first owned one names only an element, so it is sent, and compared, as no troop.
int OwnedTroopOrNone(int id) { return id >= TroopData::kFirstOwnedId ? id : 0; }

// No troop at all before the troops have come, not even an element's basic one.
TroopPtr TroopAt(const TeamData& team, int position, UnitSource units) {
  if (!units.HasTroops()) return nullptr;
  // The position's own troop comes first; failing that, the hero's element decides. Without a
  // known hero there is no troop either.
  if (TroopPtr troop = units.Troop(team.troopDict[position])) return troop;
  const HeroPtr hero = units.Hero(team.heroDict[position]);
  return hero && hero->ConfHero ? TroopData::Preview(hero->ConfHero->relation) : nullptr;
}

TeamTotals Sum(const TeamData& team, UnitSource units) {
  TeamTotals totals;
  for (const auto& [position, id] : team.heroDict) {
    if (const HeroPtr hero = units.Hero(id)) {
      totals.cost += hero->TeamCost;
      totals.power += hero->FightNum;
    }
  }
  // The troops are looked up directly and not through TroopAt, so a basic troop that it puts in
  // for a missing one adds no power.
  for (const auto& [position, id] : team.troopDict) {
    if (const TroopPtr troop = units.Troop(id)) totals.power += troop->TeamPower;
  }
  for (const auto& [position, id] : team.artifactDict) {
    if (const ArtifactPtr artifact = units.Artifact(id)) totals.power += artifact->Power();
  }
  return totals;
}

bool HoldsOwnedHero(const Slot& slot) { return UnitSource::Owned().Hero(slot.second) != nullptr; }

}  // namespace

bool TeamSlots::ContainsKey(int position) const {
  HOTFIX_RETURN(this, position);
  return std::ranges::count(slots_, position, &Slot::first) > 0;
}

bool TeamSlots::ContainsValue(int id) const {
  HOTFIX_RETURN(this, id);
  return std::ranges::count(slots_, id, &Slot::second) > 0;
}

int TeamSlots::operator[](int position) const {
  const auto slot = std::ranges::find(slots_, position, &Slot::first);
  return slot == slots_.end() ? 0 : slot->second;
}

std::vector<int> TeamSlots::Values() const {
  HOTFIX_RETURN(this);
  std::vector<int> ids;
  for (const auto& [position, id] : slots_) ids.push_back(id);
  return ids;
}

// Setting 0 empties a position but keeps its slot, so ContainsKey and Count still take it in.
void TeamSlots::Set(int position, int id) {
  HOTFIX(this, position, id);
  const auto slot = std::ranges::find(slots_, position, &Slot::first);
  if (slot == slots_.end()) {
    slots_.emplace_back(position, id);
  } else {
    slot->second = id;
  }
}

void TeamSlots::Swap(int a, int b) {
  HOTFIX(this, a, b);
  // Kept aside, since the next line overwrites it. With 7 on position 1 and position 2 never set,
  // Swap(1, 2) leaves 0 on 1 and 7 on 2.
  const int first = (*this)[a];
  Set(a, (*this)[b]);
  Set(b, first);
}

std::string TeamData::TeamName() const {
  HOTFIX_RETURN(this);
  return teamName.empty() ? Tr("UI_Window_EditTeamScript_03", TeamType::Number(teamId)) : teamName;
}

void TeamData::SetTeamInfo(const msg::DTeam& team) {
  HOTFIX(this, team);
  // Positions that the message leaves out must not keep their old units.
  Clear();
  for (const msg::DTeamItem& item : team.getItems()) {
    heroDict.Set(item.getPositionId(), item.getHeroId());
    troopDict.Set(item.getPositionId(), item.getTroopId());
    artifactDict.Set(item.getPositionId(), item.getEquipmentId());
  }
  itemList.assign(team.getItemSns().begin(), team.getItemSns().end());
  // From MineWarFirstTeam on, the server's name is dropped, and TeamName falls back to the
  // numbered one.
  teamName = teamId < TeamType::MineWarFirstTeam ? team.getTeamName() : "";
}

msg::DTeam TeamData::SwitchProtoData() const {
  HOTFIX_RETURN(this);
  const bool has_artifacts = !ArtifactModel::Instance().IsArtifactSwitch();
  msg::DTeam team;
  team.setTeamType(teamId);
  for (const auto& [position, hero] : heroDict) {
    // A position without a hero is left out whole, so a troop or an artifact still set there is
    // not sent.
    if (hero < 1 || position < 1 || position > kPositions) continue;
    msg::DTeamItem item;
    item.setPositionId(position);
    item.setHeroId(hero);
    item.setTroopId(OwnedTroopOrNone(troopDict[position]));
    // While the switch is on the field stays unset, not 0, and SwitchWarBattleData tests for that.
    if (has_artifacts) item.setEquipmentId(artifactDict[position]);
    team.addItems(item);
  }
  team.setItemSns(itemList);
  team.setTeamName(teamName);
  return team;
}

std::vector<msg::DWarBattleHero> TeamData::SwitchWarBattleData() const {
  HOTFIX_RETURN(this);
  const msg::DTeam team = SwitchProtoData();
  std::vector<msg::DWarBattleHero> heroes;
  for (const msg::DTeamItem& item : team.getItems()) {
    msg::DWarBattleHero& hero = heroes.emplace_back();
    hero.setPosition(item.getPositionId());
    hero.setId(item.getHeroId());
    hero.setTroopId(item.getTroopId());
    if (item.equipmentIdSpecified()) hero.setEquipmentId(item.getEquipmentId());
  }
  return heroes;
}

HeroPtr TeamData::GetHeroData(int position) const {
  HOTFIX_RETURN(this, position);
  return UnitSource::Owned().Hero(heroDict[position]);
}

TroopPtr TeamData::GetTroopData(int position) const {
  HOTFIX_RETURN(this, position);
  return TroopAt(*this, position, UnitSource::Owned());
}

ArtifactPtr TeamData::GetArtifactData(int position) const {
  HOTFIX_RETURN(this, position);
  return UnitSource::Owned().Artifact(artifactDict[position]);
}

HeroPtr TeamData::GetBalanceHeroData(int position) const {
  HOTFIX_RETURN(this, position);
  return UnitSource::Balanced().Hero(heroDict[position]);
}

TroopPtr TeamData::GetBalanceTroopData(int position) const {
  HOTFIX_RETURN(this, position);
  return TroopAt(*this, position, UnitSource::Balanced());
}

ArtifactPtr TeamData::GetBalanceArtifactData(int position) const {
  HOTFIX_RETURN(this, position);
  return UnitSource::Balanced().Artifact(artifactDict[position]);
}

TeamTotals TeamData::GetTeamCostAndPower() const {
  HOTFIX_RETURN(this);
  return Sum(*this, UnitSource::Owned());
}

TeamTotals TeamData::GetBalanceTeamCostAndPower() const {
  HOTFIX_RETURN(this);
  return Sum(*this, UnitSource::Balanced());
}

bool TeamData::TeamHeroIsEmpty() const {
  HOTFIX_RETURN(this);
  return std::ranges::none_of(heroDict, HoldsOwnedHero);
}

bool TeamData::TeamHeroIsFull() const {
  HOTFIX_RETURN(this);
  // The count is needed because all_of holds for no slots at all. It is not enough alone: five
  // slots with one set to 0 count 5 but hold four heroes at most.
  return heroDict.Count() >= kPositions && std::ranges::all_of(heroDict, HoldsOwnedHero);
}

bool TeamData::Equals(const TeamData& saved) const {
  HOTFIX_RETURN(this, saved);
  const auto same_hero = [this](const Slot& slot) {
    // An unset position also reads as 0, hence the test for the key. As the counts must be equal
    // too, the copy can have no further positions.
    return heroDict.ContainsKey(slot.first) && heroDict[slot.first] == slot.second;
  };
  const auto same_troop = [this](const Slot& slot) {
    return OwnedTroopOrNone(troopDict[slot.first]) == OwnedTroopOrNone(slot.second);
  };
  const auto same_artifact = [this](const Slot& slot) {
    return std::max(artifactDict[slot.first], 0) == std::max(slot.second, 0);
  };
  // Items are compared in order, so the same items rearranged count as a change.
  return teamName == saved.teamName && itemList == saved.itemList &&
         heroDict.Count() == saved.heroDict.Count() &&
         std::ranges::all_of(saved.heroDict, same_hero) &&
         std::ranges::all_of(saved.troopDict, same_troop) &&
         std::ranges::all_of(saved.artifactDict, same_artifact);
}

void TeamData::CheckTeamInvalidHeroAndTroop() {
  HOTFIX(this);
  const UnitSource owned = UnitSource::Owned();
  for (int position = 1; position <= kPositions; ++position) {
    // A hero or a troop not yet come is not gone.
    if (heroDict[position] > 0 && owned.HasHeroes() && !owned.Hero(heroDict[position])) {
      // The troop leaves with its hero, even if the player still owns it.
      heroDict.Set(position, 0);
      troopDict.Set(position, 0);
    }
    if (troopDict[position] > 0 && owned.HasTroops() && !owned.Troop(troopDict[position])) {
      troopDict.Set(position, 0);
    }
    if (artifactDict[position] > 0 && !owned.Artifact(artifactDict[position])) {
      artifactDict.Set(position, 0);
    }
  }
}

void TeamData::Clear() {
  HOTFIX(this);
  heroDict.Clear();
  troopDict.Clear();
  artifactDict.Clear();
  itemList.clear();
}

void TeamSlots::Clear() {
  HOTFIX(this);
  slots_.clear();
}

bool TeamData::IsContainHero(int heroId) const {
  HOTFIX_RETURN(this, heroId);
  // Emptied positions hold 0, so without the first test hero 0 would be found in a team with a
  // gap.
  return heroId > 0 && heroDict.ContainsValue(heroId);
}
