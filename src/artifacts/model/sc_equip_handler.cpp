#include "artifacts/model/sc_equip_handler.h"

#include "artifacts/model/artifact_model.h"
#include "protocol/artifacts.pb.h"

template <class Message>
void SCEquipHandler::Forward(void (ArtifactModel::*method)(const Message&)) {
  On<Message>([method](const Message& message) { (ArtifactModel::Instance().*method)(message); });
}

void SCEquipHandler::Register() {
  Forward(&ArtifactModel::OnSCEquipmentInit);
  Forward(&ArtifactModel::OnSCEquipmentUpdate);
  Forward(&ArtifactModel::OnSCEquipmentLevelUp);
  Forward(&ArtifactModel::OnSCEquipmentUpgrade);
  Forward(&ArtifactModel::OnSCEquipmentLock);
}
