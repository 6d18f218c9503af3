/*
 * Register ties five message types to ArtifactModel methods, with each type deduced from the
 * method's parameter.
 */
#include "artifacts/model/sc_equip_handler.h"

#include "artifacts/model/artifact_model.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"

template <class Message>
void SCEquipHandler::Forward(void (ArtifactModel::*method)(const Message&)) {
  HOTFIX(this, nullptr);
  // The model is fetched when a message arrives, so registering does not need it.
  On<Message>([method](const Message& message) { (ArtifactModel::Instance().*method)(message); });
}

void SCEquipHandler::Register() {
  HOTFIX(this);
  Forward(&ArtifactModel::OnSCEquipmentInit);
  Forward(&ArtifactModel::OnSCEquipmentUpdate);
  Forward(&ArtifactModel::OnSCEquipmentLevelUp);
  Forward(&ArtifactModel::OnSCEquipmentUpgrade);
  Forward(&ArtifactModel::OnSCEquipmentLock);
}
