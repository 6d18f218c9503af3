/*
 * Turns an answer that the SDK names by a string into a call of the method with that name. A
 * constant table pairs each name with a small function that fetches the receiving singleton and
 * hands it the text. DeliverSdkAnswer searches that table and runs the match inside a guard;
 * SdkBridge::Answer reaches it through the main-thread queue.
 */
#include "platform/sdk/sdk_answers.h"

#include "engine/base/callback.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "platform/ads/ad_manager.h"
#include "platform/sdk_manager.h"

namespace {

struct Route {
  std::string_view callback;
  void (*deliver)(const std::string& text);
};

// The receiver is fetched at delivery, not when the table is built. Callback brings methods of
// different shapes to one signature: CheckInviteInfoSuccess takes no text, yet is routed like the
// rest.
template <class Receiver, auto Method>
void Deliver(const std::string& text) {
  Callback<void(const std::string&)>(&Receiver::Instance(), Method)(text);
}

// The method's own spelling is the answer's name, so renaming a method changes what it listens
// for. ROUTE(SDKManager, OnPayCancel) becomes {"OnPayCancel", &Deliver<SDKManager,
// &SDKManager::OnPayCancel>}. The match is exact, letter case included.
#define ROUTE(Receiver, Method) {#Method, &Deliver<Receiver, &Receiver::Method>}
constexpr Route kRoutes[] = {
    ROUTE(SDKManager, OnInitSdkSucess),
    ROUTE(SDKManager, OnInitSdkFailed),
    ROUTE(SDKManager, OnLoginSucess),
    ROUTE(SDKManager, OnLoginFailed),
    ROUTE(SDKManager, OnBindThirdUserSuccess),
    ROUTE(SDKManager, OnBindThirdUserFailed),
    ROUTE(SDKManager, OnUnBindThirdUserSuccess),
    ROUTE(SDKManager, OnUnBindThirdUserFailed),
    ROUTE(SDKManager, OnSwitchThirdUserSuccess),
    ROUTE(SDKManager, OnSwitchThirdUserFailed),
    ROUTE(SDKManager, OnGetShortCodeSuccess),
    ROUTE(SDKManager, OnGetShortCodeFailed),
    ROUTE(SDKManager, OnVerifyShortCodeSuccess),
    ROUTE(SDKManager, OnVerifyShortCodeFailed),
    ROUTE(SDKManager, OnSwitchShortCodeSuccess),
    ROUTE(SDKManager, OnSwitchShortCodeFailed),
    ROUTE(SDKManager, OnGetGoodListSuccess),
    ROUTE(SDKManager, OnGetGoodListFailed),
    ROUTE(SDKManager, OnPaySuccess),
    ROUTE(SDKManager, OnPayFailed),
    ROUTE(SDKManager, OnPayCancel),
    ROUTE(SDKManager, GetServiceUnReadCount),
    ROUTE(SDKManager, GetInviteCodeSuccess),
    ROUTE(SDKManager, GetInviteCodeFailed),
    ROUTE(SDKManager, CheckInviteInfoSuccess),
    ROUTE(SDKManager, CheckInviteInfoFailed),
    ROUTE(AdManager, OnMopubInitSdkSuccess),
    ROUTE(AdManager, OnMopubInitSdkFailed),
    ROUTE(AdManager, OnMopubEnable),
    ROUTE(AdManager, onAdLoaded),
    ROUTE(AdManager, onMopubError),
    ROUTE(AdManager, onError),
    ROUTE(AdManager, onLoggingImpression),
    ROUTE(AdManager, onAdClicked),
    ROUTE(AdManager, onRewardedVideoCompleted),
    ROUTE(AdManager, onRewardedVideoClosed),
};
#undef ROUTE

}  // namespace

void DeliverSdkAnswer(std::string_view callback, const std::string& text) {
  const auto route = std::ranges::find(kRoutes, callback, &Route::callback);
  if (route == std::end(kRoutes)) return LogError("the SDK sent the unknown answer {}", callback);
  // Receivers such as GetInviteCodeSuccess parse the text without a catch of their own and rely on
  // this guard.
  Guarded(callback, [&] { route->deliver(text); });
}
