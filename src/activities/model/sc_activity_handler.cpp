#include "activities/model/sc_activity_handler.h"

#include "activities/model/power_exemption_model.h"
#include "activities/season_pass/battle_pass_model.h"

namespace {

PowerExemptionModel& Boon() { return PowerExemptionModel::Instance(); }
BattlePassModel& Pass() { return BattlePassModel::Instance(); }

}  // namespace

void SCActivityHandler::Register() {
  // TODO(activities): the calendar gifts, the activity close and the tarot replies of this block
  On<msg::SCActivityBattlepassInit>(
      [](const auto& init) { Pass().OnSCActivityBattlepassInit(init); });
  On<msg::SCActivityBattlepassUpdate>(
      [](const auto& update) { Pass().OnSCActivityBattlepassUpdate(update); });
  On<msg::SCActivityBattlepassQuestUpdate>(
      [](const auto& update) { Pass().OnSCActivityBattlepassQuestUpdate(update); });
  On<msg::SCActivityBattlepassGainQuestReward>(
      &BattlePassModel::OnSCActivityBattlepassGainQuestReward);
  On<msg::SCActivityBattlepassGainStoreExp>(&BattlePassModel::OnSCActivityBattlepassGainStoreExp);
  On<msg::SCActivityBattlepassGainLevelReward>(
      &BattlePassModel::OnSCActivityBattlepassGainLevelReward);
  On<msg::SCActivityBattlepassBuyLevelExp>(&BattlePassModel::OnSCActivityBattlepassBuyLevelExp);
  On<msg::SCRurozuviBoonInfo>([](const auto& info) { Boon().OnSCRurozuviBoonInfo(info); });
  On<msg::SCRurozuviBoonUpdate>([](const auto& update) { Boon().OnSCRurozuviBoonUpdate(update); });
  On<msg::SCRurozuviPuzzleReward>(
      [](const auto& reply) { Boon().OnSCRurozuviPuzzleReward(reply); });
}
