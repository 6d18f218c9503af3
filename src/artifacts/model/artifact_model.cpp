/*
 * Keeps the owned artifacts in step with the server and answers questions about them. Init and
 * update messages go through Store, which refreshes the owned record and builds its balance copy
 * beside it, so both dictionaries hold the same ids. The replies to level-up, upgrade and lock
 * change no record here and are only passed on as events. The lists handed out are separate
 * vectors, but their pointers lead to the shared records.
 */
#include "artifacts/model/artifact_model.h"

#include "battle/model/balance_copies.h"
#include "battle/model/edit_team_new_model.h"
#include "config/config_extend.h"
#include "config/tables/conf_artifacts.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "home/model/home_model.h"
#include "items/model/bag_badge.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// Relations count from 1, so 2 gives "green"; 0, 5 and other values outside the table give "gold".
std::string_view LightColour(int relation) {
  constexpr std::string_view kColours[] = {"red", "green", "blue", "purple"};
  return relation >= 1 && relation <= std::ssize(kColours) ? kColours[relation - 1] : "gold";
}

}  // namespace

ArtifactList ArtifactModel::GetArtifactDatas(int remove_id) const {
  HOTFIX_RETURN(this, remove_id);
  ArtifactList artifacts = GetArtifactDatas();
  // Only the local list shrinks; the dictionary keeps the artifact.
  std::erase_if(artifacts, [&](const ArtifactPtr& artifact) { return artifact->Id == remove_id; });
  return artifacts;
}

ArtifactPtr ArtifactModel::GetArtifactData(int id) const {
  HOTFIX_RETURN(this, id);
  return m_ArtifactDataDict.ContainsKey(id) ? m_ArtifactDataDict[id] : nullptr;
}

ArtifactList ArtifactModel::GetSameRelationArtifact(int relation) const {
  HOTFIX_RETURN(this, relation);
  ArtifactList artifacts = GetArtifactDatas();
  std::erase_if(artifacts, [&](const ArtifactPtr& artifact) {
    const auto row = artifact->ConfArtifacts;
    // Dropping artifacts without a row here is what lets BestFreeArtifact read ConfArtifacts
    // without a check.
    return !row || row->relation != relation || row->use == 0;
  });
  return artifacts;
}

void ArtifactModel::ClearNewState() {
  HOTFIX(this);
  // Written into the shared records, so whoever holds one sees the change; the balance copies keep
  // their flag.
  for (const auto& [id, artifact] : m_ArtifactDataDict) artifact->IsNew = false;
}

bool ArtifactModel::IsOpen() const {
  HOTFIX_RETURN(this);
  const auto needed = ConfConstants::Get("ARTIFACT_NEED_CASTLE_LEVEL");
  // A missing constant keeps the feature closed.
  return needed && HomeModel::Instance().StrongholdLevel() >= ConfigExtend::GetInteger(needed);
}

bool ArtifactModel::HasArtifactFurnace() const {
  HOTFIX_RETURN(this);
  return HomeModel::Instance().GetBuildingCount(eBuildingType::ArtifactFurnace) > 0;
}

bool ArtifactModel::IsArtifactSwitch() const {
  HOTFIX_RETURN(this);
  // The switch works in reverse: "1" means closed.
  return ApplicationModel::Instance().GetSwitch(SwitchConstants::EQUIPMENT_SPECIAL_CONTROL) == "1";
}

bool ArtifactModel::IsArtifactClose() const {
  HOTFIX_RETURN(this);
  if (!IsArtifactSwitch()) return false;
  ShowFunctionClosed();
  return true;
}

std::string ArtifactModel::GetEffectName(int relation) {
  HOTFIX_RETURN(nullptr, relation);
  return fmt::format("hero_effect_bg_light_{}_artifact", LightColour(relation));
}

std::string ArtifactModel::GetCardEffectName(int relation) {
  HOTFIX_RETURN(nullptr, relation);
  return fmt::format("hero_effect_bg_light_{}_card_artifact", LightColour(relation));
}

void ArtifactModel::OnSCEquipmentInit(const msg::SCEquipmentInit& init) {
  HOTFIX(this, init);
  // Both dictionaries are emptied together, or artifacts absent from the new list would live on in
  // one of them.
  m_ArtifactDataDict.Clear();
  BalanceCopies::Instance().BalanceArtifactData.Clear();
  for (const msg::DEquipment& equipment : init.getEquipments()) Store(equipment);
}

void ArtifactModel::OnSCEquipmentUpdate(const msg::SCEquipmentUpdate& update) {
  HOTFIX(this, update);
  for (const msg::DEquipment& equipment : update.getAdd()) Store(equipment);
  for (const msg::DEquipment& equipment : update.getMod()) Store(equipment);
  // Deletions run last, so an id that is both added and deleted in one message ends up gone.
  for (const int id : update.getDel()) {
    m_ArtifactDataDict.Remove(id);
    BalanceCopies::Instance().BalanceArtifactData.Remove(id);
  }
  // Sent after the dictionaries are up to date, since listeners may read them at once.
  Notify(ApplicationCMD::SCEquipmentUpdate, update);
}

void ArtifactModel::OnSCEquipmentLevelUp(const msg::SCEquipmentLevelUp& reply) {
  HOTFIX(this, reply);
  if (reply.getResult()) Notify(ApplicationCMD::SCEquipmentLevelUp, reply);
}

void ArtifactModel::OnSCEquipmentUpgrade(const msg::SCEquipmentUpgrade& reply) {
  HOTFIX(this, reply);
  if (reply.getResult()) Notify(ApplicationCMD::SCEquipmentUpgrade, reply);
}

void ArtifactModel::OnSCEquipmentLock(const msg::SCEquipmentLock& reply) {
  HOTFIX(this, reply);
  if (reply.getResult()) Notify(ApplicationCMD::SCEquipmentLock, reply);
}

// An id already owned keeps its record object, so windows that hold the pointer see the new
// values. The balance copy is a new object each time, so a pointer to the previous one keeps the
// old values.
void ArtifactModel::Store(const msg::DEquipment& equipment) {
  HOTFIX(this, equipment);
  const int id = equipment.getId();
  if (!GetArtifactData(id)) m_ArtifactDataDict.Add(id, std::make_shared<ArtifactData>());
  m_ArtifactDataDict[id]->SetArtifactData(equipment);
  if (equipment.getIsNew()) RaiseBagBadge();

  auto copy = std::make_shared<ArtifactData>();
  copy->CreateBalanceArtifactData(equipment);
  BalanceCopies::Instance().BalanceArtifactData.Assign(id, copy);
}

// Filters the usable artifacts of the element down to those that are free and fit the hero, then
// takes the greatest. `taken` comes by value because the tournament teams' artifacts are added to
// it.
int ArtifactModel::BestFreeArtifact(std::vector<int> taken, int relation, int hero_star,
                                    int team_id) const {
  HOTFIX_RETURN(this, taken, relation, hero_star, team_id);
  if (!IsOpen()) return 0;
  std::ranges::copy(EditTeamNewModel::Instance().ArtifactsTakenInTournament(team_id),
                    std::back_inserter(taken));
  ArtifactList artifacts = GetSameRelationArtifact(relation);
  std::erase_if(artifacts, [&](const ArtifactPtr& artifact) {
    const int star = artifact->ConfArtifacts->star;
    // A hero of star 4 may get stars 3 and 4; one below BattleLowestStar gets nothing, and the
    // result is 0.
    return star < BattleLowestStar || star > hero_star ||
           std::ranges::count(taken, artifact->Id) > 0;
  });
  const auto best = std::ranges::max_element(artifacts, {}, [](const ArtifactPtr& artifact) {
    // Compared from left to right: power, star, level, and then the lower sn, which the minus sign
    // makes the greater key.
    return std::tuple(artifact->Power(), artifact->ConfArtifacts->star, artifact->Level,
                      -artifact->Sn);
  });
  return best == artifacts.end() ? 0 : (*best)->Id;
}

ArtifactList ArtifactModel::GetArtifactDatas() const {
  HOTFIX_RETURN(this);
  return m_ArtifactDataDict.Values();
}
