/*
 * Boots the client as a routine spread over frames: paths, resources and logging first, then the
 * managers, the tables, the start window and at last the login. From there the events of the
 * update, the login and the chat drive it. The stage reached is kept in
 * GlobalConstants::initializeState, which the start window reads on its updates to move its bar
 * and to open the login window. A refusal recorded before Launch turns the same path into a dialog
 * that can only quit.
 */
#include "app/start_up.h"

#include "app/features.h"
#include "app/game_loop.h"
#include "app/manifest_refresh.h"
#include "assets/download/file_system.h"
#include "assets/download/path_manager.h"
#include "assets/loading/resources_manager.h"
#include "assets/update/game_update_manager.h"
#include "assets/update/remote_resources_manager.h"
#include "common/common_util.h"
#include "common/icon_util.h"
#include "config/conf_fact.h"
#include "config/config_util.h"
#include "config/global_constants.h"
#include "config/number_text.h"
#include "config/tables/conf_client_setting.h"
#include "core/application_cmd.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/log_collector.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/quality_setting.h"
#include "core/thread_run.h"
#include "engine/base/numeric.h"
#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/graphics/screen.h"
#include "engine/input/event_router.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "engine/system/device.h"
#include "net/net_connect_manager.h"
#include "platform/sdk_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "util/run_platform_helper.h"

namespace {

// Until the device has been rated.
constexpr int kFirstLoadsInFlight = 30;
constexpr float kBaselineDpi = 160;
// In seconds, for when the client settings have no entry for the delay.
constexpr float kDefaultChatDelay = 10;
constexpr char kQuitKey[] = "start_refused_quit";

// A missing file gives nullopt, which is kept apart from a file that is there but empty.
std::optional<std::string> ReadBuildSettings() {
  const std::filesystem::path file = Service<AppFolders>().Content() / "GameConfig.txt";
  return FileExists(file) ? std::optional(ReadFile(file)) : std::nullopt;
}

TableFile ReadTable(const std::string& relative_file) {
  TableFile file;
  file.data = CFileSytem::ReadBinaryFileWithBackup(relative_file, file.ret_code,
                                                   CPathManager::Instance().innerRootDir);
  return file;
}

// Outside test mode only errors pass the level set here.
void SetUpLogging() {
  const bool test_mode = GameConfigManager::Instance().TestPattern;
  Log::SetShowLog(test_mode);
  LogUtil::SetAllowedLevel(test_mode ? LogLevel::Debug : LogLevel::Error);
}

// On a dense screen a finger covers more pixels without meaning to drag.
void ScaleDragThreshold() {
  EventRouter& router = Service<EventRouter>();
  const int threshold = router.DragThreshold();
  const float scaled = Service<Device>().screen_dpi * static_cast<float>(threshold) / kBaselineDpi;
  // With a threshold of 10, a 320 dpi screen gives 20. At 120 dpi the scaled value would be 7.5,
  // and the larger of the two keeps it at 10.
  router.SetDragThreshold(std::max(threshold, SaturateCast<int>(scaled)));
}

// The flags are only ever raised here; an absent bundle leaves its flag as it was.
void NoteOptionalBundles() {
  GlobalConstants& globals = GlobalConstants::Instance();
  if (FileExists(CPathManager::Instance().heroSkillIconAddPath)) {
    globals.HeroSkillIconAddExist = true;
  }
  if (IconUtil::IsExistGiftAsset()) globals.GiftAddExist = true;
  if (IconUtil::IsExistHeroBreakThroughAsset()) globals.HeroBreakThroughAddExist = true;
}

// The result ends in a slash, so callers append a file name directly. Nothing is put between the
// asset URL and the version, so that URL has to bring its own separator.
std::string BundleFolderUrl() {
  return GlobalConstants::GetAssetUrl() + GlobalConstants::Instance().ClientVersion + "/" +
         CPathManager::Instance().assetRootDir + "/";
}

// A missing setting falls back to the default, but one that is present and not a number throws, so
// a mistake in the table is not hidden behind the default.
float ChatReconnectDelay() {
  const auto setting = ConfClientSetting::Get("RECONNECT_CHAT_SERVER");
  if (!setting) return kDefaultChatDelay;
  if (const auto seconds = ParsePlainDecimal(setting->value)) return *seconds;
  throw std::invalid_argument("RECONNECT_CHAT_SERVER is not a number: " + setting->value);
}

void SetProgress(InitializeState state) { GlobalConstants::Instance().initializeState = state; }

// Held as a service and not in Main, because a refusal is recorded before the root component
// exists.
struct PendingRefusal {
  std::optional<StartRefusal> refusal;
};

}  // namespace

void Main::UsePackagedContent() {
  const std::filesystem::path& content = Service<AppFolders>().Content();
  // Checked before any reader is set, so a missing folder ends the launch with a clear message
  // instead of failing at the first table.
  if (!is_directory(content))
    throw StorageError("the game's content is not in " + content.string());
  GameConfigManager::SetSource(&ReadBuildSettings);
  GameConfigManager::SetReporter(
      [](const std::exception& error) { EventHelper::DoException(error); });
  ConfigUtil::SetSource(&ReadTable);
}

// Registration comes before the node, since the routine that the component starts opens windows
// and uses handlers by their registered types.
Ref<Main> Main::Launch() {
  RegisterFeatures();
  return Node::Create("Main")->Add<Main>();
}

void Main::RefuseToStart(StartRefusal refusal) {
  Service<PendingRefusal>().refusal = std::move(refusal);
}

bool Main::Refused() { return Service<PendingRefusal>().refusal.has_value(); }

void Main::SwithLogEnabled() {
  log_enabled_ = !log_enabled_;
  SetLogEcho(log_enabled_);
}

// The paths are set here because Boot, started from OnStart, reads them in its first lines.
void Main::OnCreate() {
  AppEngine::OnCreate();
  CPathManager::Instance().InitPath();
  // Without a window, as in a test that draws nothing, the canvas keeps the design's shape.
  const Engine* engine = FindService<Engine>();
  const std::optional<Vec2> pixels = engine ? engine->ScreenPixels() : std::nullopt;
  LayerManager::Instance().InitCanvasScale(pixels.value_or(ScreenSize()));
}

// Resources are initialised before the manifest is refreshed, because a manifest that arrives is
// reloaded through the same manager. The wait for the next frame splits the work, so the first
// frame is not held up by all of it.
Routine Main::Boot() {
  const CPathManager& paths = CPathManager::Instance();
  ResourcesManager::Instance().Init(loadMode, paths.innerResourcesPath, paths.outerResourcesPath,
                                    kFirstLoadsInFlight);
  SetUpLogging();
  GameUpdateManager::ReadGameVersionConfig();
  // A refused start sends no request, not even for the manifest.
  if (!Refused()) RefreshManifest();
  LogInfo("Game start!!");
  co_await NextFrame();

  ScaleDragThreshold();
  // Both signals are connected before StartApp reaches BeginLogin, which can start the update
  // check, so its result finds a listener.
  GameUpdateManager::Instance().OnClientConfigComplete.Add(this, &Main::OnGetClientConfigComplete);
  RemoteResourcesManager::Instance().OnClientStartDownLoad.Add(this, &Main::OnClientStartDownLoad);
  ThreadRun::Initialize();
  GameLoop::Instance().Init();
  CustomQualitySetting::Instance().AutoSet();
  NoteOptionalBundles();
  co_await StartApp();
}

// Only a manifest already in the outer folder is refreshed; without one, nothing is fetched here.
void Main::RefreshManifest() {
  const CPathManager& paths = CPathManager::Instance();
  const std::string manifest = paths.outerResourcesPath + "/" + paths.assetbundlesManifest;
  LogInfo("path   {}", manifest);
  if (FileExists(manifest)) DownLoadAssetBundle(this, BundleFolderUrl() + "assetbundles", manifest);
}

// The listeners come first, so that no login event is missed. The tables are loaded before the
// window opens, and the language is chosen before any text is shown. The waits between the steps
// let frames be drawn in the meantime.
Routine Main::StartApp() {
  ListenToStartUpEvents();
  Initialize();
  ConfFact::Load("Key");
  co_await NextFrame();

  ConfFact::LoadStartUpTables();
  // The first start speaks the device's language, later ones the player's choice.
  SDKManager::Instance().SetLocalLanguage();
  co_await NextFrame();

  WindowManager::ShowWindow(WindowType::WINDOW_START);
  SetProgress(InitializeState::None);
  co_await NextFrame();

  GameUpdateManager::GetBasePackageName();
  Refused() ? SayWhyItIsRefused() : BeginLogin();
}

// Nothing is asked of a server, and the player can only leave.
void Main::SayWhyItIsRefused() {
  // Dereferenced without a check: StartApp calls this only when Refused() is true.
  const StartRefusal& refusal = *Service<PendingRefusal>().refusal;
  std::vector<FormatArg> args(refusal.args.begin(), refusal.args.end());
  TipManager::Dialog(Tr(refusal.title),
                     LanguageManager::Instance().GetLanguageText(refusal.message, args), kQuitKey,
                     {this, [] { SDKManager::Instance().ExitGame(); }}, false);
}

void Main::ListenToStartUpEvents() {
  Listen(ApplicationCMD::LOGIN_SUCESS, {this, &Main::LoginSucceed});
  Listen(ApplicationCMD::LOGIN_Faild, {this, &Main::SdkLoginFiled});
  Listen(ApplicationCMD::NO_GAME_NOTICE, {this, &Main::NoGameNotice});
  Listen(ApplicationCMD::START_CONNECT_CHAT_SERVER, {this, &Main::StartConnectChatInvoke});
  Listen(ApplicationCMD::CANCEL_CONNECT_CHAT_SERVER_INVOKE, {this, &Main::CancelConnectChatInvoke});
}

// Three ways in. With the platform login shown, the SDK is initialised and its events carry on.
// With it hidden, a build that checks for updates asks for that first. Otherwise the client's own
// file list version is passed on as if a server had confirmed it, and the state jumps straight to
// the end of the login.
void Main::BeginLogin() {
  const GameConfig& build = GameConfigManager::Instance();
  if (!build.HideSDKLogin) {
    SDKManager::Instance().InitSdk();
  } else if (build.IsCheckUpdate) {
    GameUpdateManager::StartCheckForceUpdate(1);
  } else {
    OnGetClientConfigComplete(std::to_string(GlobalConstants::Instance().FileListVersion));
    SetProgress(InitializeState::LobbyLoginSucceed);
  }
}

// The versions are compared as text. If the client holds 57, "57" reads the local file list, while
// "58" has the list set up anew for that version. In editor mode no file list is used.
void Main::OnGetClientConfigComplete(const std::string& file_list_version) {
  if (loadMode == LoadAssetMode::Editor) return;
  RemoteResourcesManager& remote = RemoteResourcesManager::Instance();
  if (file_list_version == std::to_string(GlobalConstants::Instance().FileListVersion)) {
    LogInfo("Read FileList from local");
    remote.ReadLocalFileList(BundleFolderUrl());
  } else {
    remote.InitFileList(BundleFolderUrl(), file_list_version);
  }
  // Needs both Wi-Fi at this moment and the component's own switch; a later change of network is
  // not followed here.
  remote.enableAutoDownLoad = RunPlatformHelper::isWIFI() && enableAutoDownload;
}

void Main::OnClientStartDownLoad() {
  StartRoutine(RemoteResourcesManager::Instance().DownLoadWork());
}

// Without a platform login there is no login stage to wait for, so the state goes to its end at
// once.
void Main::NoGameNotice() {
  SDKManager::Instance().Login();
  SetProgress(GameConfigManager::Instance().HideSDKLogin ? InitializeState::LobbyLoginSucceed
                                                         : InitializeState::GetNoticeComplete);
}

// This state lets the start window run its bar to the end and open the login window.
void Main::LoginSucceed() {
  TipManager::HideWifiTips();
  SetProgress(InitializeState::LobbyLoginSucceed);
}

void Main::SdkLoginFiled() {
  TipManager::HideWifiTips();
  CommonUtil::ReSdkLogin();
}

// Stopping the pending attempt first leaves at most one waiting. A second event after 4 s of a 10
// s delay starts the full 10 s again.
void Main::StartConnectChatInvoke() {
  LogInfo("Main.cs StartConnectChatInvoke");
  chat_connect_.Stop();
  chat_connect_ = Delay(ChatReconnectDelay(), {this, &Main::OnConnectChatServer});
}

void Main::CancelConnectChatInvoke() {
  LogInfo("Main.cs CancelConnectChatInvoke");
  chat_connect_.Stop();
}

void Main::OnConnectChatServer() { NetConnectManager::Instance().ConnectNewChatServer(); }
