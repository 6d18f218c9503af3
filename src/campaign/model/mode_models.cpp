#include "campaign/model/mode_models.h"

#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "hotupdate/script.h"
#include "protocol/activity_stages.pb.h"

void QuestMapModel::SetMineWarQuestPoint() { RunSlot("QuestMapModel.SetMineWarQuestPoint"); }

void QuestMapModel::SetNewbieQuestLevelInfo(const std::vector<msg::DBeginnerQuestInfo>& infos) {
  RunSlot("QuestMapModel.SetNewbieQuestLevelInfo", infos);
}

QuestBuffVO::QuestBuffVO(const ConfSkill& row) : skill(&row) {
  if (!row.impactFriend.empty()) impact = ConfImpact::Get(row.impactFriend.front());
}

int QuestBuffVO::sn() const { return skill->sn; }
std::string QuestBuffVO::icon() const { return impact ? impact->buffIcon : skill->icon; }
std::string QuestBuffVO::name() const { return Tr(skill->name); }

std::string QuestBuffVO::des() const {
  if (!impact) return Tr(skill->des);
  return impact->rate.empty() ? Tr(impact->buffTip) : Tr(impact->buffTip, impact->rate.front());
}

void NewPveModel::GetChestReward() { RunSlot("NewPveModel.GetChestReward"); }
void NewPveModel::RecordCompleteLevel() { RunSlot("NewPveModel.RecordCompleteLevel"); }

void NewPveModel::ClearData() {
  RunSlot("NewPveModel.ClearData");
  Clear();
}
