// Feeding artifacts to another: check, charge, consume, raise, reply and push.

#include <set>

#include "artifacts/model/artifact_growth.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr int kMostMaterials = 10;

void LevelUp(Player& player, const msg::CSEquipmentLevelUp& request) {
  msg::SCEquipmentLevelUp reply;
  reply.setResult(false);
  player.IfRefused(reply);

  const int target_id = request.getTargetId();
  ArtifactData target;
  target.SetArtifactData(Artifacts::Get(player, target_id));
  Require(target.ConfArtifacts && target.ConfArtifactsUpLevel, "the artifact has no level row");
  Require(target.ConfArtifactsUpLevel->upgradeExp > 0, "the artifact is at its top level");

  const auto& ids = request.getUseIds();
  Require(!ids.empty() && ids.size() <= kMostMaterials, "a bad number of materials");
  std::set<int> seen;
  ArtifactList materials;
  for (const int id : ids) {
    Require(id != target_id && seen.insert(id).second, "a material named twice");
    materials.push_back(std::make_shared<ArtifactData>());
    materials.back()->SetArtifactData(Artifacts::Get(player, id));
  }
  const int64_t ore = int64_t{target.ConfArtifactsUpLevel->cardIron} * std::ssize(ids);
  player.Charge({Goods::Ore(ore)});
  Artifacts::Consume(player, ids);

  const LevelGain gain = WalkLevels(target, SupplyExp(materials, target.ConfArtifacts->relation));
  msg::DEquipment& grown = Artifacts::Get(player, target_id);
  grown.setLevel(target.Level + gain.levels);
  grown.setExp(gain.is_top ? 0 : gain.remainder);
  reply.setResult(true);
  reply.setUpgradeEquip(grown);
  player.Reply(reply);
  Artifacts::Push(player, grown);
}

}  // namespace

void AddArtifactsRules(Rules& rules) { rules.On(LevelUp); }

}  // namespace sandbox
