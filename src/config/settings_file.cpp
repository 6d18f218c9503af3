/*
 * Applies a JSON object of settings over the current global constants and game configuration. Each
 * known key is removed as it is read, so a key left at the end is unknown and an error.
 * GlobalConstants is changed in a copy and stored last, so settings refused on the way leave it as
 * it was.
 */
#include "config/settings_file.h"

#include <nlohmann/json.hpp>

#include "config/game_config.h"
#include "config/global_constants.h"
#include "engine/storage/files.h"

// `name` and `Ip` must be present, or at() throws; the other two default to empty.
void from_json(const nlohmann::json& json, DeveloperServer& server) {
  server = {json.at("name"), json.at("Ip"), json.value("ChatIp", ""),
            json.value("AssetOnlineUrl", "")};
}

namespace {

constexpr int kMaxPort = 65535;

// Takes each setting out of the JSON object, so that whatever is left is unknown.
class SettingsReader {
 public:
  // With exceptions off, malformed text parses to a discarded value, which is not an object and so
  // fails the same test as an array would.
  explicit SettingsReader(std::string_view text)
      : rest_(nlohmann::json::parse(text, nullptr, false, /*ignore_comments=*/true)) {
    if (!rest_.is_object()) throw std::runtime_error("expected a JSON object");
  }

  template <class T>
  bool Take(const std::string& key, T& field) {
    // A missing key leaves `field` alone, so the current value stands.
    if (!rest_.contains(key)) return false;
    try {
      field = rest_[key].get<T>();
    } catch (const nlohmann::json::exception&) {
      throw std::runtime_error(key + " has the wrong type");
    }
    rest_.erase(key);
    return true;
  }

  void TakePort(const std::string& key, int& field) {
    // Read as a double so that 80.5 is refused rather than cut to 80. The range is tested before
    // the cast to int, which is undefined for a value such as 1e12.
    double port = field;
    if (Take(key, port) && (port < 1 || port > kMaxPort || port != static_cast<int>(port))) {
      throw std::runtime_error(key + " is not a port");
    }
    field = static_cast<int>(port);
  }

  void RefuseTheRest() const {
    if (!rest_.empty()) throw std::runtime_error("unknown setting " + rest_.begin().key());
  }

 private:
  nlohmann::json rest_;
};

void TakeServers(SettingsReader& in, GlobalConstants& to) {
  // A backup follows its main server unless it is given too.
  if (in.Take("Ip", to.Ip)) to.backupIp = to.Ip;
  if (in.Take("ChatIp", to.ChatIp)) to.backupChatIp = to.ChatIp;
  in.Take("backupIp", to.backupIp);
  in.Take("backupChatIp", to.backupChatIp);
  in.TakePort("Port", to.Port);
  in.TakePort("ChatPort", to.ChatPort);
  // Unlike the addresses, the ports are copied even when no main port was given, so an earlier
  // backup port lasts only if it is given again.
  to.backupPort = to.Port;
  to.backupChatPort = to.ChatPort;
  in.TakePort("backupPort", to.backupPort);
  in.TakePort("backupChatPort", to.backupChatPort);
  in.TakePort("HandshakePort", to.HandshakePort);
  in.Take("DeveloperBackupIp", to.DeveloperBackupIp);
  in.Take("DeveloperServers", to.DeveloperServers);
}

void TakeEndpoints(SettingsReader& in, GlobalConstants& to) {
  // Comes first, so that an address given by its own key below has the last word over what
  // UseHttpServer sets.
  if (std::string origin; in.Take("HttpServer", origin)) to.UseHttpServer(origin);
  in.Take("GameLobbyCheckLogin", to.GameLobbyCheckLogin);
  in.Take("GameLobbyCheckLoginOnline", to.GameLobbyCheckLoginOnline);
  in.Take("NoticeUrl", to.NoticeUrl);
  in.Take("NoticeUrlOnline", to.NoticeUrlOnline);
  in.Take("GameUpdateUrl", to.GameUpdateUrl);
  in.Take("GameUpdateUrlOnline", to.GameUpdateUrlOnline);
  in.Take("AssetOnlineUrl", to.AssetOnlineUrl);
  in.Take("AssetOnlineBackupUrl", to.AssetOnlineBackupUrl);
  in.Take("GameVoucherUrl", to.GameVoucherUrl);
  in.Take("GameVoucherUrlTestOnline", to.GameVoucherUrlTestOnline);
  in.Take("GameVoucherUrlOnline", to.GameVoucherUrlOnline);
  in.Take("GameStoreUrl", to.GameStoreUrl);
  in.Take("HttpConnectTimeOut", to.HttpConnectTimeOut);
  in.Take("HttpTimeOut", to.HttpTimeOut);
}

void TakeIds(SettingsReader& in, GlobalConstants& to) {
  in.Take("ABSuffix", to.ABSuffix);
  in.Take("FB_PLACEMENT_ID", to.FB_PLACEMENT_ID);
  in.Take("MOPUB_PLACEMENT_ID", to.MOPUB_PLACEMENT_ID);
  in.Take("ADMOB_PLACEMENT_ID", to.ADMOB_PLACEMENT_ID);
  in.Take("CrashReporterAppId", to.CrashReporterAppId);
  in.Take("CrypterSalt", to.CrypterSalt);
  in.Take("NoticeGestureCount", to.NoticeGestureCount);
  in.Take("DebugLogPlayers", to.DebugLogPlayers);
}

}  // namespace

void ApplySettings(std::string_view json) {
  SettingsReader in(json);
  GlobalConstants changed = GlobalConstants::Instance();
  TakeServers(in, changed);
  TakeEndpoints(in, changed);
  TakeIds(in, changed);
  // This setting lives in GameConfigManager, not in the constants. It is held aside and stored
  // after Apply, so that it holds whatever Apply does to the instance.
  std::string lobby = GameConfigManager::Instance().GameLobbyUrl;
  in.Take("GameLobbyUrl", lobby);
  // Without a GameConfig key, Apply is given an empty object.
  nlohmann::json build = nlohmann::json::object();
  in.Take("GameConfig", build);
  // Must follow every Take, or a known key would be reported as unknown, and precede Apply, so
  // that a misspelt key stops the settings before anything global changes.
  in.RefuseTheRest();
  try {
    GameConfigManager::Apply(build.dump());
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(std::string("GameConfig: ") + error.what());
  }
  GameConfigManager::Instance().GameLobbyUrl = std::move(lobby);
  GlobalConstants::Instance() = std::move(changed);
}

void ApplySettingsFile(const std::filesystem::path& path) {
  // Read outside the try, so an error from ReadFile passes on without the path being put before it
  // here.
  const std::string text = ReadFile(path);
  try {
    ApplySettings(text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}
