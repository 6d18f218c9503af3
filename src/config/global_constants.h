// Values that the whole client shares: addresses and ids of the deployment, content versions,
// and the flags through which start-up, update and login talk to each other.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

class Node;
class ScreenMoveCtl;

// Start-up progress; the values are the percentages that the start window shows.
enum class InitializeState : std::uint8_t {
  None = 60,
  SDKInitSucceed = 65,
  StartUpdateRes = 70,
  StartUpdateExcelData = 80,
  UpdateComplete = 95,
  GetNoticeComplete = 96,
  SDKLoginSucceed = 97,
  LobbyLoginSucceed = 100,
};

// A choice in the debug login panel. An address that is left empty stays as it was.
struct DeveloperServer {
  std::string name;
  std::string Ip;
  std::string ChatIp = {};
  std::string AssetOnlineUrl = {};
};

struct GlobalConstants {
  static constexpr char UICameraName[] = "UICamera";
  static constexpr char ZoneId[] = "1";
  static constexpr char ZoneName[] = "1";
  static constexpr char GiftTemplatePath[] = "/window_gift/";
  static constexpr char AddAssetPath[] = "gameassets_add";

  // Preference keys.
  static constexpr char HasGetRewardVideo[] = "HasGetRewardVideo";
  static constexpr char CurrentRewardVideoType[] = "CurrentRewardVideoType";
  static constexpr char CurrentMineVideoTeam[] = "CurrentMineVideoTeam";
  static constexpr char HttpMethod[] = "HttpMethod";
  static constexpr char SHOW_FIRST_PAY[] = "SHOW_FIRST_PAY";
  static constexpr char SHOW_FIRST_PAY_GET_REWARD[] = "SHOW_FIRST_PAY_GET_REWARD";
  static constexpr char SUMMON_TOKEN_TEN[] = "SUMMON_TOKEN_TEN";

  static constexpr char kDefaultHost[] = "127.0.0.1";
  static constexpr int kDefaultGamePort = 8780;
  static constexpr int kDefaultChatPort = 8781;
  static constexpr int kDefaultHttpPort = 8782;

  static GlobalConstants& Instance();

  static Ref<Node> UICamera();
  static std::string GetGameLobbyCheckLoginUrl();
  // Still holds {0}, for the server's language id.
  static std::string GetNoticeUrl();
  static std::string GetUpdateUrl();
  static std::string GetAssetUrl();
  static std::string GetAssetBackupUrl();
  static std::string GetVoucherUrl();
  // In seconds. A client setting replaces the stored value.
  static float GetHttpTimeOut();
  static float GetHttpConnectionTimeOut();

  GlobalConstants();
  // Points every HTTP endpoint at one server, such as "http://127.0.0.1:8782".
  void UseHttpServer(const std::string& origin);

  // Deployment settings, which a settings file can give (settings_file.h). The defaults are
  // servers on this machine. The lobby's reply replaces the hosts and ports.
  std::string Ip = kDefaultHost;
  std::string backupIp = kDefaultHost;
  int Port = kDefaultGamePort;
  int backupPort = kDefaultGamePort;
  std::string ChatIp = kDefaultHost;
  std::string backupChatIp = kDefaultHost;
  int ChatPort = kDefaultChatPort;
  int backupChatPort = kDefaultChatPort;
  int HandshakePort =
      kDefaultGamePort;  // Only there does the game connection shake hands and ping.
  std::string DeveloperBackupIp = kDefaultHost;  // For the debug login.
  std::string GameLobbyCheckLogin;
  std::string GameLobbyCheckLoginOnline;
  std::string NoticeUrl;
  std::string NoticeUrlOnline;
  std::string GameUpdateUrl;
  std::string GameUpdateUrlOnline;
  std::string AssetOnlineUrl;
  std::string AssetOnlineBackupUrl;
  std::string GameVoucherUrl;
  std::string GameVoucherUrlTestOnline;
  std::string GameVoucherUrlOnline;
  std::string GameStoreUrl;
  std::string ABSuffix = ".bundle";
  std::string FB_PLACEMENT_ID = "0_0";
  std::string MOPUB_PLACEMENT_ID = "0000000000000000";
  std::string ADMOB_PLACEMENT_ID = "sample-rewarded-unit";
  std::string CrashReporterAppId = "0000000000";
  // The salt of the keys that the crypters derive from texts: files stored with one read only
  // with the same.
  std::string CrypterSalt = "6b1f04c9d27e4a58b3e09f7c15a8d642";
  int NoticeGestureCount = 10;  // taps on the clock that get past a notice
  float HttpConnectTimeOut = 0;
  float HttpTimeOut = 10;
  std::vector<std::string> DebugLogPlayers;  // short ids; their clients log everything
  // Without a name of its own, the developer login calls it this machine, in the player's language.
  std::vector<DeveloperServer> DeveloperServers = {{"", kDefaultHost, kDefaultHost}};

  // Versions of the content on this device.
  std::string ClientVersion;
  int AssetVersion = 1;
  int ExcelDataVersion = 1;
  int FileListVersion = 1;

  // Which add-on bundles are present.
  bool HeroIconAddExist = false;
  bool HeroPhotoAddExist = false;
  bool GiftAddExist = false;
  bool HeroSkillIconAddExist = false;
  bool HeroBreakThroughAddExist = false;

  InitializeState initializeState{};
  bool isCodeReload = false;   // new scripts were downloaded
  bool isExcelReload = false;  // new tables were downloaded
  bool NoticeState = false;    // the game notice is switched on
  bool isGameFinish = false;   // the pre-game load has finished
  bool isBeforLoadGuideBattle = false;
  bool PlatformStatus = false;
  bool IS_RELOGIN_SERVER = false;
  std::string GloablPurchaseGUid = "0";  // order id of the running purchase
  int inviteType = 1;
  Ref<::ScreenMoveCtl> ScreenMoveCtl;  // of the map screen that is open
  Ref<Node> uiCamera;
  std::array<float, 3> MainGemPos{1.7f, 4.7f, 0};  // where claimed gems fly, in world units
};
