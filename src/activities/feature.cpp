#include "activities/feature.h"

#include "activities/model/power_exemption_model.h"
#include "activities/model/sc_activity_handler.h"
#include "core/session_reset.h"
#include "hotupdate/expose.h"

void RegisterActivities() {
  using Boon = PowerExemptionModel;
  MessageManger::Add<SCActivityHandler>();
  SessionReset::Add(&Boon::Clear);

  Expose("PowerExemptionModel.EffectCanShow", &Boon::EffectCanShow);
  Expose("PowerExemptionModel.EndTime", &Boon::EndTime);
  Expose("PowerExemptionModel.FirstShowAnim", &Boon::FirstShowAnim);
  Expose("PowerExemptionModel.GetClearRemain", &Boon::GetClearRemain);
  Expose("PowerExemptionModel.GetRandomIndexBySn", &Boon::GetRandomIndexBySn);
  Expose("PowerExemptionModel.GetRandomWaveAmount", &Boon::GetRandomWaveAmount);
  Expose("PowerExemptionModel.IsPowerExemptionActivity", &Boon::IsPowerExemptionActivity);
  Expose("PowerExemptionModel.PuzzleButtonState", &Boon::PuzzleButtonState);
}
