/*
 * Two notices around a payment: one closes itself by a timer, the other tells a cancelled charge
 * from a failed one by the parameter that OnData stores and OnOpen reads.
 */
#include "shop/ui/purchase_windows.h"

#include "core/language_manager.h"
#include "engine/text/label.h"
#include "platform/sdk_manager.h"
#include "script/hot_fix.h"

void Window_PurchaseLoadingScript::OnOpen() {
  HOTFIX(this);
  constexpr float kPatience = 3;
  // The wait ends after 3 seconds even if nothing else closes the window.
  SetTimeout([this] { Close(); }, kPatience);
}

void Window_RechargeError::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Image_Bg/GameButton_Close");
  OnClick("Image_Bg/GameButton_Claim", [this] {
    Close();
    SDKManager::Instance().ShowSingleFaq();
  });
}

void Window_RechargeError::OnOpen() {
  HOTFIX(this);
  const bool cancelled = m_Param.cancelled;
  Child<Label>("Image_Bg/Image_Title/Text_Title")
      ->SetText(Tr(cancelled ? "recharge_cancel_title" : "recharge_error_title"));
  Child<Label>("Image_Bg/Text_Des")
      ->SetText(Tr(cancelled ? "recharge_cancel_text" : "recharge_error_text"));
  // Help with a charge is for a payment that failed, not for one the player called off.
  Child("Image_Bg/GameButton_Claim")->SetActive(!cancelled);
}

// OnOpen picks its texts from this, so it has to be stored first; opened without data, the window
// works from a default Param.
void Window_RechargeError::OnData() {
  HOTFIX(this);
  m_Param = DataOrDefault<Param>();
}
