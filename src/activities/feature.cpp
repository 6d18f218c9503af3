#include "activities/feature.h"

#include "activities/model/power_exemption_model.h"
#include "activities/model/sc_activity_handler.h"
#include "activities/model/sc_game_func_handler.h"
#include "activities/sign_in/sign_in_model.h"
#include "activities/sign_in/sign_in_windows.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "ui/framework/window_registry.h"

void RegisterActivities() {
  using Boon = PowerExemptionModel;
  MessageManger::Add<SCActivityHandler>();
  MessageManger::Add<SCGameFuncHandler>();
  SessionReset::Add(&Boon::Clear);
  SessionReset::Add([] { SignInModel::Instance().ClearData(); });

  RegisterComponent<SignInDailyItem>("SignInDailyItem");
  BindWindow<Window_SignIn>(WindowType::Window_SignIn);
  BindWindow<Window_SignInPop>(WindowType::Window_SignInPop);

  Expose("PowerExemptionModel.EffectCanShow", &Boon::EffectCanShow);
  Expose("PowerExemptionModel.EndTime", &Boon::EndTime);
  Expose("PowerExemptionModel.FirstShowAnim", &Boon::FirstShowAnim);
  Expose("PowerExemptionModel.GetClearRemain", &Boon::GetClearRemain);
  Expose("PowerExemptionModel.GetRandomIndexBySn", &Boon::GetRandomIndexBySn);
  Expose("PowerExemptionModel.GetRandomWaveAmount", &Boon::GetRandomWaveAmount);
  Expose("PowerExemptionModel.IsPowerExemptionActivity", &Boon::IsPowerExemptionActivity);
  Expose("PowerExemptionModel.PuzzleButtonState", &Boon::PuzzleButtonState);
  Expose("SignInModel.CanSign", &SignInModel::CanSign);
  Expose("SignInModel.GetCanFetchDailyInfo", &SignInModel::GetCanFetchDailyInfo);
}
