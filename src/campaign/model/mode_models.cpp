/*
 * Supplies the C++ side of modes that the script layer runs; methods with only a hook in their
 * body do nothing by themselves. The buff view takes its icon and text from the skill's first
 * impact on friends, and from the skill when there is none.
 */
#include "campaign/model/mode_models.h"

#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "hotupdate/script.h"
#include "protocol/activity_stages.pb.h"
#include "script/hot_fix.h"

void QuestMapModel::SetMineWarQuestPoint() { HOTFIX(this); }

void QuestMapModel::SetNewbieQuestLevelInfo(const std::vector<msg::DBeginnerQuestInfo>& infos) {
  HOTFIX(this, infos);
}

// Keeps a pointer to the row, which must outlive this object.
QuestBuffVO::QuestBuffVO(const ConfSkill& row) : skill(&row) {
  if (!row.impactFriend.empty()) impact = ConfImpact::Get(row.impactFriend.front());
}

int QuestBuffVO::sn() const {
  HOTFIX_RETURN(this);
  return skill->sn;
}
std::string QuestBuffVO::icon() const {
  HOTFIX_RETURN(this);
  return impact ? impact->buffIcon : skill->icon;
}
std::string QuestBuffVO::name() const {
  HOTFIX_RETURN(this);
  return Tr(skill->name);
}

std::string QuestBuffVO::des() const {
  HOTFIX_RETURN(this);
  if (!impact) return Tr(skill->des);
  // Only the first rate is passed to the text; without rates the text is translated with no
  // argument.
  return impact->rate.empty() ? Tr(impact->buffTip) : Tr(impact->buffTip, impact->rate.front());
}

void NewPveModel::GetChestReward() { HOTFIX(this); }
void NewPveModel::RecordCompleteLevel() { HOTFIX(this); }

void NewPveModel::ClearData() {
  HOTFIX(nullptr);
  Clear();
}

void QuestMapModel::ClearData() {
  HOTFIX(nullptr);
  Clear();
}
