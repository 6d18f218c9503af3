/*
 * Registers the entry's badge under RedDotType::BattlePass when the component is created and
 * removes the same pair when it is destroyed; Show and Hide only switch the node, so a hidden
 * button keeps its badge registered.
 */
#include "activities/season_pass/pass_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "script/hot_fix.h"
#include "ui/widgets/badges/red_dot.h"

void BattlePassButtonScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("RedDot_BattlePass", RedDot_BattlePass);
}

void BattlePassButtonScript::OnCreate() {
  HOTFIX(this);
  RedDotManager::Instance().AddPoint(RedDotType::BattlePass, RedDot_BattlePass);
}

void BattlePassButtonScript::OnDestroy() {
  HOTFIX(this);
  RedDotManager::Instance().RemovePoint(RedDotType::BattlePass, RedDot_BattlePass);
}

void BattlePassButtonScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void BattlePassButtonScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}
