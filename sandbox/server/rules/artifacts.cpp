// Feeding artifacts to another, and evolving one with copies of it: check, charge, consume, raise,
// reply and push.

#include <set>

#include "artifacts/model/artifact_growth.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_evolve.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

// The most artifacts one feeding may use up; LevelUp refuses an empty list as well.
constexpr int kMostMaterials = 10;

void LevelUp(Player& player, const msg::CSEquipmentLevelUp& request) {
  msg::SCEquipmentLevelUp reply;
  reply.setResult(false);
  player.IfRefused(reply);

  const int target_id = request.getTargetId();
  ArtifactData target;
  target.SetArtifactData(Artifacts::Get(player, target_id));
  Require(target.ConfArtifacts && target.ConfArtifactsUpLevel, "the artifact has no level row");
  // An upgradeExp of 0 in the row of the current level marks the top, where more experience would
  // lead nowhere.
  Require(target.ConfArtifactsUpLevel->upgradeExp > 0, "the artifact is at its top level");

  const auto& ids = request.getUseIds();
  Require(!ids.empty() && ids.size() <= kMostMaterials, "a bad number of materials");
  std::set<int> seen;
  ArtifactList materials;
  for (const int id : ids) {
    // insert(id).second is false for an id already in the set, so ids of 7, 9, 7 fail at the
    // third. The target is refused as its own material, since Consume would otherwise take the
    // artifact that is to grow.
    Require(id != target_id && seen.insert(id).second, "a material named twice");
    materials.push_back(std::make_shared<ArtifactData>());
    materials.back()->SetArtifactData(Artifacts::Get(player, id));
  }
  // The price per material comes from the target's level before the feeding, even if it climbs
  // several levels: a cardIron of 200 and 3 materials make 600 ore. All checks of the ids come
  // before the charge.
  const int64_t ore = int64_t{target.ConfArtifactsUpLevel->cardIron} * std::ssize(ids);
  player.Charge({Goods::Ore(ore)});
  Artifacts::Consume(player, ids);

  const LevelGain gain = WalkLevels(target, SupplyExp(materials, target.ConfArtifacts->relation));
  // Looked up again, now that Consume has changed the player's artifacts. The new level is still
  // counted from target, which was loaded before the feeding.
  msg::DEquipment& grown = Artifacts::Get(player, target_id);
  grown.setLevel(target.Level + gain.levels);
  // Experience past the top level is dropped. A gain of 2 levels with 40 left over takes level 3
  // to level 5 with 40, or with 0 if 5 is the top.
  grown.setExp(gain.is_top ? 0 : gain.remainder);
  reply.setResult(true);
  reply.setUpgradeEquip(grown);
  player.Reply(reply);
  Artifacts::Push(player, grown);
}

void Upgrade(Player& player, const msg::CSEquipmentUpgrade& request) {
  msg::SCEquipmentUpgrade reply;
  reply.setResult(false);
  player.IfRefused(reply);

  const int target_id = request.getTargetId();
  ArtifactData target;
  target.SetArtifactData(Artifacts::Get(player, target_id));
  Require(target.ConfArtifacts && target.ConfArtifactsEvolve, "the artifact evolves no further");
  const ConfArtifactsEvolve& step = *target.ConfArtifactsEvolve;
  const auto& ids = request.getUseIds();
  // The number must match the evolve row exactly; extra copies are refused, not ignored.
  Require(std::ssize(ids) == step.artifactsCost, "a bad number of copies");
  std::set<int> seen;
  for (const int id : ids) {
    Require(id != target_id && seen.insert(id).second, "a copy named twice");
    // Only the conf id is compared, so a copy counts whatever its level or rank.
    Require(Artifacts::Get(player, id).getConfId() == target.Sn, "not a copy of the artifact");
  }
  player.Charge({Goods::Ore(int64_t{step.needAetherOres} * std::ssize(ids))});
  Artifacts::Consume(player, ids);

  msg::DEquipment& grown = Artifacts::Get(player, target_id);
  // One request raises the rank by one step; level and experience stay as they are.
  grown.setRank(target.Rank + 1);
  reply.setResult(true);
  reply.setUpgradeEquip(grown);
  player.Reply(reply);
  Artifacts::Push(player, grown);
}

}  // namespace

void AddArtifactsRules(Rules& rules) {
  rules.On(LevelUp);
  rules.On(Upgrade);
}

}  // namespace sandbox
