// Hand the server's shop and payment messages to ShopModel and GiftModel.
#pragma once

#include "net/message_handler.h"

struct SCRechargeHandler final : IMessageHandler {
  void Register() override;
};

struct SCRechargeExtHandler final : IMessageHandler {
  void Register() override;
};

struct SCShopHandler final : IMessageHandler {
  void Register() override;
};

struct SCResourceHandler final : IMessageHandler {
  void Register() override;

  // Its body, if any, is the script layer's.
  static void OnSCFuncNeedResource(const msg::SCFuncNeedResource& message);
};

// Gift chains, custom packages and the seven-day gift.
struct SCGiftPackageHandler final : IMessageHandler {
  void Register() override;
};
