// What the player sees while a purchase is under way, and when it comes to nothing.
#pragma once

#include "shop/params.h"
#include "ui/framework/ui_window.h"

// Waits for the server, for three seconds at most.
class Window_PurchaseLoadingScript final : public UIWindow {
  void OnOpen() override;
};

// Waits for the store, whose answer closes it.
class Window_SdkPayLoadingScript final : public UIWindow {};

class Window_RechargeError final : public UIWindow {
 public:
  using Param = RechargeErrorParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  Param m_Param;
};
