#include "activities/season_pass/pass_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/widgets/badges/red_dot.h"

void BattlePassButtonScript::Describe(Fields& fields) {
  fields("RedDot_BattlePass", RedDot_BattlePass);
}

void BattlePassButtonScript::OnCreate() {
  RedDotManager::Instance().AddPoint(RedDotType::BattlePass, RedDot_BattlePass);
}

void BattlePassButtonScript::OnDestroy() {
  RedDotManager::Instance().RemovePoint(RedDotType::BattlePass, RedDot_BattlePass);
}

void BattlePassButtonScript::Show() { GetNode().SetActive(true); }

void BattlePassButtonScript::Hide() { GetNode().SetActive(false); }
