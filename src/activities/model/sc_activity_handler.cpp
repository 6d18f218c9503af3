#include "activities/model/sc_activity_handler.h"

#include "activities/model/power_exemption_model.h"

namespace {

PowerExemptionModel& Boon() { return PowerExemptionModel::Instance(); }

}  // namespace

void SCActivityHandler::Register() {
  On<msg::SCRurozuviBoonInfo>([](const auto& info) { Boon().OnSCRurozuviBoonInfo(info); });
  On<msg::SCRurozuviBoonUpdate>([](const auto& update) { Boon().OnSCRurozuviBoonUpdate(update); });
  On<msg::SCRurozuviPuzzleReward>(
      [](const auto& reply) { Boon().OnSCRurozuviPuzzleReward(reply); });
}
