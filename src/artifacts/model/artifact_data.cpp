/*
 * Fills an artifact record from a server message, another record or a bare sn, then resolves its
 * table rows. SetConfData does the resolving from Sn, Level and Rank, so those fields must be set
 * before it runs. The getters work from the kind's row found there and do not look it up by sn
 * again.
 */
#include "artifacts/model/artifact_data.h"

#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_manager.h"
#include "battle/model/balance_minimum.h"
#include "battle/model/battle_utils.h"
#include "battle/model/edit_team_new_model.h"
#include "config/lookups/artifact_rows.h"
#include "config/tables/conf_artifacts.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"

void ArtifactData::SetArtifactData(const msg::DEquipment& equipment) {
  HOTFIX(this, equipment);
  Id = equipment.getId();
  Sn = equipment.getConfId();
  Level = equipment.getLevel();
  Exp = equipment.getExp();
  Locked = equipment.getLocked();
  Rank = equipment.getRank();
  IsNew = equipment.getIsNew();
  SetConfData();
}

void ArtifactData::SetArtifactData(const ArtifactData& other) {
  HOTFIX(this, other);
  *this = other;
  SetConfData();
}

// SetArtifactData comes first because the minimums are taken for the star in the kind's row.
// Without a row, rank and level stay as the server sent them.
void ArtifactData::CreateBalanceArtifactData(const msg::DEquipment& equipment) {
  HOTFIX(this, equipment);
  SetArtifactData(equipment);
  Exp = 0;
  if (!ConfArtifacts) return;
  Rank = RaiseToMinimum(Rank, "BALANCE_ARTIFACT_EVOLVED_CRITERION", ConfArtifacts->star);
  Level = RaiseToMinimum(Level, "BALANCE_ARTIFACT_LEVEL_CRITERION", ConfArtifacts->star);
  // The level and evolve rows found above belong to the values before they were raised, so they
  // are looked up again.
  SetConfData();
}

void ArtifactData::SetArtifactDataBySn(int sn, int level, int rank) {
  HOTFIX(this, sn, level, rank);
  Id = 0;
  Sn = sn;
  Level = level;
  Exp = 0;
  Rank = rank;
  SetConfData();
}

void ArtifactData::SetArtifactDataBySn(int sn, int rank) {
  HOTFIX(this, sn, rank);
  // Level 1 stands in until the row is known, and stays for a sn without a row.
  SetArtifactDataBySn(sn, 1, rank);
  if (ConfArtifacts) Level = ConfArtifacts->level;
}

int ArtifactData::Power() const {
  HOTFIX_RETURN(this);
  return ConfArtifacts ? ArtifactPower(*ConfArtifacts, Level, Rank) : 0;
}

int ArtifactData::Hp() const {
  HOTFIX_RETURN(this);
  if (!ConfArtifacts) return 0;
  return BattleUtils::GetArtifactBaseHp(*ConfArtifacts, ArtifactLevelSteps(*ConfArtifacts, Level));
}

std::string ArtifactData::Name() const {
  HOTFIX_RETURN(this);
  return ConfArtifacts ? Tr(ConfArtifacts->name) : "";
}

std::shared_ptr<Sprite> ArtifactData::IconSprite() const {
  HOTFIX_RETURN(this);
  if (!ConfArtifacts) return nullptr;
  return Sprite::FromTexture(AssetManager::Instance().GetAssetItem<Texture>(
      AssetType::ArtifactSkeleton, ConfArtifacts->icon));
}

std::shared_ptr<Sprite> ArtifactData::ItemIconSprite() const {
  HOTFIX_RETURN(this);
  if (!ConfArtifacts) return nullptr;
  return Icons().GetIconSprite(IconType::ArtifactIcon, ConfArtifacts->itemIcon);
}

std::shared_ptr<Sprite> ArtifactData::SmallIconSprite() const {
  HOTFIX_RETURN(this);
  if (!ConfArtifacts) return nullptr;
  return Icons().GetIconSprite(IconType::ArtifactIcon, ConfArtifacts->smallIcon);
}

// The largest int puts an artifact without a team behind the others in an ascending sort.
int ArtifactData::TeamSort(const ArtifactData& artifact) {
  HOTFIX_RETURN(nullptr, artifact);
  const auto teams = EditTeamNewModel::Instance().GetArtifactInTeamList(artifact.Id, true);
  return teams.empty() ? std::numeric_limits<int>::max() : teams.front();
}

void ArtifactData::SetConfData() {
  HOTFIX(this);
  // Cleared before the lookup, since an unknown sn returns early and would otherwise keep the rows
  // and skills of the previous kind.
  SkillIds.clear();
  ConfArtifactsUpLevel = nullptr;
  ConfArtifactsEvolve = nullptr;
  ConfArtifacts = ConfArtifacts::Get(Sn);
  if (!ConfArtifacts) {
    if (Sn != 0) LogDebug("#dizi# 神器sn不在表里 : {}", Sn);
    return;
  }
  const ::ConfArtifacts& row = *ConfArtifacts;
  ConfArtifactsUpLevel = ArtifactLevelRow(row.star, Level);
  ConfArtifactsEvolve = NextArtifactEvolveRow(row.star, Rank);
  SkillIds = {row.skill1, row.skill2, row.skill3, row.skill4};
  // Empty skill columns are dropped: 11, 0, 13, 0 becomes 11, 13, so an index here is not a column
  // number.
  std::erase(SkillIds, 0);
}
