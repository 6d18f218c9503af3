// The app's life, facts about the device, and the services that a desktop can only pretend to have.

#include "config/global_constants.h"
#include "core/language_manager.h"
#include "engine/engine.h"
#include "engine/http/http_client.h"
#include "engine/system/device.h"
#include "platform/sdk/json_writer.h"
#include "player/model/player_model.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/sdk/overlay.h"

namespace sandbox {
namespace {

constexpr char kInviteUrl[] = "https://bannerhold.invalid/invite";

void AddFacts(DesktopSdk& sdk) {
  const auto fact = [&](std::string method, std::string Device::* field) {
    sdk.On(std::move(method), [field](auto&) { return Service<Device>().*field; });
  };
  fact("GetOs", &Device::operating_system);
  fact("GetOsVersion", &Device::os_version);
  fact("GetLanguage", &Device::language);
  fact("GetCountry", &Device::country);
  fact("GetModel", &Device::model);
  sdk.On("GetAppId", [](auto&) { return std::string("bannerhold"); });
  sdk.On("GetCpId", [](auto&) { return std::string("sandbox"); });
}

// So that a button which would leave the game does not seem dead.
void AddApologies(DesktopSdk& sdk) {
  const auto apologise = [&](std::string method, std::string key) {
    sdk.On(std::move(method), [key](auto&) { ShowSystemToast(Tr(key)); });
  };
  for (const char* page :
       {"ShowAllFaqs", "ShowConversation", "ShowCSFaqSection", "ShowSingleFaq"}) {
    apologise(page, "sandbox_no_help_desk");
  }
  apologise("goMarket", "sandbox_no_store_page");
}

void AnswerInviteCode(const SdkCall&) {
  JsonWriter invite;
  invite.Set("InviteCode", PlayerModel::Instance().PlayerShrotId()).Set("InviteUrl", kInviteUrl);
  Sdk().Answer("GetInviteCodeSuccess", invite.Text());
}

// The platform checks the code with the sandbox's web server, which tells the game server. The
// invitee is the user signed in here, who proves it with their token as at the lobby.
void CheckInviteInfo(const SdkCall& call) {
  constexpr double kTimeOut = 10;
  const std::string& store = GlobalConstants::Instance().GameStoreUrl;
  const std::string origin = store.substr(0, store.rfind('/'));
  const PlayerModel& player = PlayerModel::Instance();
  JsonWriter entry;
  entry.Set("userId", player.SdkId()).Set("token", player.token()).Set("code", call.Text(0));
  Service<HttpClient>().Send(
      {.url = origin + "/invite", .method = "POST", .body = entry.Text(), .timeout = kTimeOut},
      {&Sdk(), [](const HttpResponse& response) {
         if (response.Ok()) return Sdk().Answer("CheckInviteInfoSuccess");
         Sdk().Answer("CheckInviteInfoFailed", std::to_string(response.status));
       }});
}

}  // namespace

void AddDeviceServices(DesktopSdk& sdk) {
  AddFacts(sdk);
  AddApologies(sdk);
  sdk.On("initsdk", [](auto&) {
    Sdk().Answer("OnInitSdkSucess");
    Sdk().Answer("OnMopubInitSdkSuccess", "1");
  });
  sdk.On("ExitGame", [](auto&) { Service<Engine>().Quit("the game asked to be closed"); });
  sdk.On("ShowToast", [](const SdkCall& call) { ShowSystemToast(call.Text(0)); });
  sdk.On("GetServeceUnReadMsg", [](auto&) { Sdk().Answer("GetServiceUnReadCount", "0"); });
  sdk.On("GetInviteCode", AnswerInviteCode);
  sdk.On("CheckInviteInfo", CheckInviteInfo);
}

}  // namespace sandbox
