// The artifacts that the player owns, keyed by id, and whether artifacts can be used at all.
#pragma once

#include <string>
#include <vector>

#include "artifacts/model/artifact_data.h"
#include "core/dic_list.h"
#include "core/singleton.h"

class ArtifactModel final : public Singleton<ArtifactModel> {
 public:
  // Teams are never given a lesser artifact unasked.
  static constexpr int BattleLowestStar = 3;

  ArtifactList GetArtifactDatas() const;
  ArtifactList GetArtifactDatas(int remove_id) const;
  // Null when it is not owned.
  ArtifactPtr GetArtifactData(int id) const;
  // Those of the element that can go into a team.
  ArtifactList GetSameRelationArtifact(int relation) const;
  // The best artifact for a hero that the team may still use, else 0. `team_artifacts` is any map
  // from position to artifact id.
  int GetTeamArtifactId(const auto& team_artifacts, int relation, int hero_star,
                        int team_id) const {
    std::vector<int> taken;
    for (const auto& [position, id] : team_artifacts) taken.push_back(id);
    return BestFreeArtifact(taken, relation, hero_star, team_id);
  }
  // Leaves the bag's badge alone.
  void ClearNewState();

  // Unlocked by the stronghold's level.
  bool IsOpen() const;
  bool HasArtifactFurnace() const;
  // True when the server has switched artifacts off.
  bool IsArtifactSwitch() const;
  // The same, and says so to the player.
  bool IsArtifactClose() const;

  // The light behind a large picture, and that of a summoned card.
  static std::string GetEffectName(int relation);
  static std::string GetCardEffectName(int relation);

  // All but the first post an event with the message; a reply only when it tells of success.
  void OnSCEquipmentInit(const msg::SCEquipmentInit& init);
  void OnSCEquipmentUpdate(const msg::SCEquipmentUpdate& update);
  void OnSCEquipmentLevelUp(const msg::SCEquipmentLevelUp& reply);
  void OnSCEquipmentUpgrade(const msg::SCEquipmentUpgrade& reply);
  void OnSCEquipmentLock(const msg::SCEquipmentLock& reply);

 private:
  void Store(const msg::DEquipment& equipment);
  int BestFreeArtifact(std::vector<int> taken, int relation, int hero_star, int team_id) const;

  DicList<int, ArtifactPtr> m_ArtifactDataDict;
};
