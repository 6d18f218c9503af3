/*
 * Logs the player in at the lobby server over HTTP and, once admitted, records where to connect.
 * StartGameLobby posts the platform identity as JSON, and GameLobbyCheckCallBack turns the reply
 * into an Admission. Enter spreads that over the player model, the global constants and the
 * connection manager, then announces the login. Without an admission the player goes back to the
 * SDK login.
 */
#include "assets/update/game_update_manager.h"
#include "common/common_util.h"
#include "config/global_constants.h"
#include "core/notification_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "net/net_connect_manager.h"
#include "net/net_manager.h"
#include "platform/analytics/load_step.h"
#include "platform/sdk/json_record.h"
#include "platform/sdk/json_writer.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

namespace {

constexpr int kAccepted = 1;

struct Endpoint {
  std::string host;
  int port = 0;
};

// The whole reply is read into this before anything is stored, so a field that cannot be read does
// not leave the game with half of a new login. Only the backups may be absent.
struct Admission {
  std::string token;
  std::string uid;
  Endpoint game;
  Endpoint chat;
  std::optional<Endpoint> game_backup;
  std::optional<Endpoint> chat_backup;
};

// The inner record is finished first, and its text then becomes the gameInfos field of the outer
// one. The model and the OS version come from the SDK and are empty while it is hidden; the
// language then comes from the device.
std::string RequestBody(SDKManager& sdk, const PlatformIdentity& identity) {
  JsonWriter game_infos;
  game_infos.Set("model", sdk.GetModel())
      .Set("os_version", sdk.GetOsVersion())
      .Set("packageName", GameUpdateManager::kPackageName)
      .Set("gameVersion", GlobalConstants::Instance().ClientVersion)
      .Set("language", sdk.GetLanguage())
      .Set("deviceId", identity.deviceId);
  return JsonWriter()
      .Set("userId", identity.userId)
      .Set("token", identity.token)
      .Set("cpId", identity.cpId)
      .Set("appId", identity.appId)
      .Set("channelId", identity.channelId)
      .Set("channelAction", identity.channelAction)
      .Set("extInfo", identity.extInfo)
      .Set("gameInfos", game_infos.Text())
      .Text();
}

// Rewrites the name inside the host and leaves the port as it came. Only the main servers pass
// through here; ReadBackup takes its hosts unchanged.
Endpoint ReadServer(const JsonRecord& reply, std::string_view host, std::string_view port) {
  return {ReplaceAll(reply.Text(host), "brenmoor", "r-brenmoor"), reply.Int(port)};
}

// The field's text is parsed as a list in its own right. A missing key reads as "[]" and so gives
// no backup, and of several entries only the first is used.
std::optional<Endpoint> ReadBackup(const JsonRecord& reply, std::string_view key) {
  const auto hosts = JsonRecord::ParseList(reply.Find(key).value_or("[]"));
  if (hosts.empty()) return std::nullopt;
  return Endpoint{hosts.front().Text("outHost"), hosts.front().Int("port")};
}

// Reports why when the lobby has not let the player in.
std::optional<Admission> ReadAdmission(const HttpResponse& response) {
  if (!response.Ok()) {
    // An exchange that finished with a bad status is reported by its number, such as
    // response.StatusCode=503. One that did not finish has no useful status, so the name of its
    // state is reported instead.
    ReportLoadStep(LoadStep::kLobbyFailed,
                   response.state == HttpState::Finished
                       ? fmt::format("response.StatusCode={}", response.status)
                       : std::string(HttpStateName(response.state)));
    return std::nullopt;
  }
  ReportLoadStep(LoadStep::kLobbyAnswered);
  // Declared outside the try block so that a refusal and an unreadable reply share the reporting
  // at the end.
  std::string problem;
  try {
    const JsonRecord reply(response.body);
    if (reply.Int("ok") == kAccepted) {
      if (reply.Int("respCode") != kHttpOk) return std::nullopt;
      return Admission{reply.Text("token"),
                       reply.Text("uid"),
                       ReadServer(reply, "serverHost", "serverPort"),
                       ReadServer(reply, "chatServerHost", "chatServerPort"),
                       ReadBackup(reply, "backupHosts"),
                       ReadBackup(reply, "chatBackupHosts")};
    }
    // The text goes on to the load report and the log, so the token is redacted first.
    problem = Redact(response.body, "token");
  } catch (const BadAnswer& error) {
    problem = error.what();
  }
  ReportLoadStep(LoadStep::kLobbyFailed, problem);
  LogError("the lobby login failed: {}", problem);
  return std::nullopt;
}

// An absent endpoint leaves both host and port as they were, so the pair never mixes an old host
// with a new port.
void Store(const std::optional<Endpoint>& endpoint, std::string& host, int& port) {
  if (!endpoint) return;
  host = endpoint->host;
  port = endpoint->port;
}

void Enter(const Admission& admission) {
  NetManager::Instance().ClearDnsData();
  NewChatNetManager::Instance().ClearDnsData();
  PlayerModel::Instance().SetLobbyToken(admission.token);
  PlayerModel::Instance().SetUid(admission.uid);
  GlobalConstants& to = GlobalConstants::Instance();
  Store(admission.game, to.Ip, to.Port);
  Store(admission.chat, to.ChatIp, to.ChatPort);
  Store(admission.game_backup, to.backupIp, to.backupPort);
  Store(admission.chat_backup, to.backupChatIp, to.backupChatPort);
  // Reads the constants and not the admission, so a backup kept from an earlier login is handed on
  // when this reply brought none.
  NetConnectManager::Instance().SetSdkLoginData(to.Ip, to.Port, to.backupIp, to.backupPort);
  // Comes last, because whoever reacts to it may need the token and the addresses stored above.
  Notify(ApplicationCMD::LOGIN_SUCESS);
}

}  // namespace

void SDKManager::StartGameLobby(const PlatformIdentity& identity) {
  HOTFIX(this, identity);
  // Ends the former request before a new one starts, so that a late answer to the old identity
  // does not compete with the new one.
  lobby_request_.End();
  SendRequestToGameLobbyServer(identity);
}

void SDKManager::ReConnectGameLobby() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  // The values are matched by position, so their order has to follow the fields of
  // PlatformIdentity.
  StartGameLobby({player.SdkId(), player.token(), player.cpId(), player.appId(), player.channelId(),
                  player.channelAction(), player.extInfo(), player.deviceId()});
}

void SDKManager::SendRequestToGameLobbyServer(const PlatformIdentity& identity) {
  HOTFIX(this, identity);
  HttpRequest request = WebRequest(GlobalConstants::GetGameLobbyCheckLoginUrl());
  request.method = "POST";
  request.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
  request.body = RequestBody(*this, identity);
  Service<HttpClient>().Send(std::move(request),
                             {lobby_request_, this, &SDKManager::GameLobbyCheckCallBack});
}

void SDKManager::GameLobbyCheckCallBack(const HttpResponse& response) {
  HOTFIX(this, response);
  if (const auto admission = ReadAdmission(response)) {
    Enter(*admission);
  } else {
    CommonUtil::ReSdkLogin();
  }
  LogInfo("time collect=====lobby======={}", Clock::RealTime());
  // Reported for an admission and a failure alike, so kLobbyEnded may follow kLobbyFailed and is
  // no sign of success.
  ReportLoadStep(LoadStep::kLobbyEnded);
}
