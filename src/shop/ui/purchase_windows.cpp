#include "shop/ui/purchase_windows.h"

#include "platform/sdk_manager.h"

void Window_PurchaseLoadingScript::OnOpen() {
  constexpr float kPatience = 3;
  SetTimeout([this] { Close(); }, kPatience);
}

void Window_RechargeError::OnInit() {
  UseScaleBackEffect();
  CloseOnClick("Image_Bg/GameButton_Close");
  OnClick("Image_Bg/GameButton_Claim", [this] {
    Close();
    SDKManager::Instance().ShowSingleFaq();
  });
}
