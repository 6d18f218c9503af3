// Handles the server's account messages: logging in, the player record, and the small services that
// hang on the account.
#pragma once

#include <string>
#include <string_view>

#include "net/message_handler.h"

class SCAccountHandler final : public IMessageHandler {
 public:
  void Register() override;

  // The offline tutorial calls these two with answers of its own.
  static void OnSCHumanUpdate(const msg::SCHumanUpdate& update);
  static void OnChangeNameSuccess();

  // Ends the session of a login whose player record this version cannot take, and says so; its
  // button starts over.
  static void RefuseLogin();

  // Asks again for the reward of a video that ended while the connection was down.
  static void ClaimPendingVideoReward();

  // Why a gift code was refused. `param` is empty, or the epoch milliseconds that the text names.
  static std::string GetUseGiftCodeTip(int error_code, std::string_view param);

  // Their bodies, if any, are the script layer's.
  static void OnSCMsgFill(const msg::SCMsgFill& message);
  static void OnSCAccountLoginQueue(const msg::SCAccountLoginQueue& message);
  static void OnSCChangeHumanImage(const msg::SCChangeHumanImage& message);
  static void OnSCCanBuyVip(const msg::SCCanBuyVip& message);
  static void OnSCPushClientReload(const msg::SCPushClientReload& message);

 private:
  void RegisterSession();
  void RegisterRecord();
  void RegisterServices();
  void RegisterAds();
};
