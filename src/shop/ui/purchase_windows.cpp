#include "shop/ui/purchase_windows.h"

#include "platform/sdk_manager.h"
#include "script/hot_fix.h"

void Window_PurchaseLoadingScript::OnOpen() {
  HOTFIX(this);
  constexpr float kPatience = 3;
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
