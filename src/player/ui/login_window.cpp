/*
 * Runs the first loading as a chain of callbacks: assets, then the tutorial battle, then the
 * connection and the home templates. A login can succeed before or after the templates are ready,
 * so both events call showSucceedUI, and the later one leads to the home screen. Later openings
 * skip the chain and restart the login flow alone. The two loads share the progress bar, split at
 * asset_share_.
 */
#include "player/ui/login_window.h"

#include "assets/items/asset_manager.h"
#include "assets/startup/befor_in_game_load_manager.h"
#include "assets/startup/progress_item_loaders.h"
#include "battle/model/battle_manager.h"
#include "common/jump_manager.h"
#include "config/conf_fact.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/controls/slider.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "hotupdate/script.h"
#include "net/net_connect_manager.h"
#include "net/net_manager.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "player/model/sc_common_handler.h"
#include "player/ui/debug_login_panel.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"

namespace {

// Rows of the load-data table.
enum LoginStep { kAssetsBegun = 6, kAssetsDone = 7, kHomeBegun = 26, kHomeDone = 27 };

constexpr char kGuideBattleSeenKey[] = "BeforLoadGuideBattle";
constexpr int kGuideLevelId = 101;
// Leaves no seam at the screen's edges.
constexpr float kBackgroundOverscan = 1.03F;

void Report(LoginStep step) { DataCollectionManager::Instance().LoadDataCollection(step); }

// Takes up what an update has downloaded since the last opening.
void ApplyUpdates(bool is_first_open) {
  GlobalConstants& constants = GlobalConstants::Instance();
  // The flag is cleared even on the first opening, when this step is skipped and
  // PreloadGuideBattle reads the scripts instead.
  if (std::exchange(constants.isCodeReload, false) && !is_first_open) {
    ReadHotFix();
    CallScript("hot.hotApp.InitMessageManager");
  }
  if (!std::exchange(constants.isExcelReload, false)) return;
  if (is_first_open) {
    LogUtil::LogInfo("ReloadSpecailExcelData================");
    ConfFact::ReloadEarlyTables();
  } else {
    LogUtil::LogInfo("ReloadConfig================");
    ConfFact::ReloadConfig();
  }
}

// Before the first login there is no account to name, and a bare "Account:" says nothing.
std::string AccountAndVersion() {
  const std::string version =
      Tr("game_about_version_001", GlobalConstants::Instance().ClientVersion);
  const std::string account = PlayerModel::Instance().PlayerShrotId();
  if (account.empty()) return version;
  return Format("{0} \r\n {1}", Tr("game_about_account_001", account), version);
}

}  // namespace

// Defined here, where DebugLoginPanel is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
LoginWindow::LoginWindow() = default;
LoginWindow::~LoginWindow() = default;

void LoginWindow::ReloadConfigAndCode() {
  HOTFIX(nullptr);
  ReadHotFix();
  ConfFact::ReloadConfig();
}

void LoginWindow::OnInit() {
  HOTFIX(this);
  Bind(loading_bar_, "Slider_Loding");
  Bind(version_, "Text_VersionNum");
  Bind(dots_, "Text_State2");
  OnClick("GameButton_Service", [] { SDKManager::Instance().ShowHelpDesk(); });

  const Ref<Node> background = Child("BG");
  const float enlargement = LayerManager::Instance().UIAspectRatioInfo.EnlargeMultiple;
  // A width of 1000 with an enlargement of 1.2 becomes 1000 * 1.2 * 1.03 = 1236.
  background->SetSize(background->Size() * enlargement * kBackgroundOverscan);

  debug_panel_ = std::make_unique<DebugLoginPanel>(Child("InputAndLogin"));
  debug_panel_->Init();
}

void LoginWindow::OnOpen() {
  HOTFIX(this);
  // Listening starts before the login flow is restarted, so a quick success is not missed.
  On(SCCommonHandler::OnConnectSucceed(), &LoginWindow::showSucceedUI);
  NetConnectManager::Instance().ReLoginAllFlow();
  loading_bar_->GetNode().SetActive(false);
  StartStepRoutine(AnimateDots());

  // True once per window object, so opening the same window again does not load the assets a
  // second time.
  const bool is_first_open = std::exchange(is_first_open_, false);
  if (is_first_open) LoadAssets();
  ApplyUpdates(is_first_open);
}

void LoginWindow::OnClose() {
  HOTFIX(this);
  Dispose();
}

void LoginWindow::LoadAssets() {
  HOTFIX(this);
  Report(kAssetsBegun);
  // With the tutorial battle marked as seen, the assets get the whole bar and PreloadGuideBattle
  // goes straight to Connect.
  if (Service<Preferences>().GetInt(kGuideBattleSeenKey) == 1) asset_share_ = 1;
  BeforInGameLoadManager::Instance().Load(
      {this, [this](float progress) { ShowProgress(asset_share_ * progress); }},
      {this, &LoginWindow::PreloadGuideBattle});
}

void LoginWindow::PreloadGuideBattle() {
  HOTFIX(this);
  ReadHotFix();
  BattlePingManager::Instance().InitBattleKeepAlive();
  if (asset_share_ >= 1) return Connect();

  // Stays set during the preload; Connect clears it.
  GlobalConstants::Instance().isBeforLoadGuideBattle = true;
  const BattlePreLoadRes::OnProgress on_progress(this, [this](float progress, int /*failCount*/) {
    // With a share of 0.5, assets 60% done show 0.3, and a battle 60% done shows 0.5 + 0.5 * 0.6 =
    // 0.8.
    ShowProgress(std::lerp(asset_share_, 1.0F, progress));
  });
  // A preload that fails only makes the first battle slower to start.
  const Callback<void(bool)> on_done(this, &LoginWindow::Connect);
  BattlePreLoadRes::preLoadRes(/*teamId=*/0, kGuideLevelId, on_progress, {}, on_done,
                               /*checkAsset=*/false);
}

void LoginWindow::Connect() {
  HOTFIX(this);
  GlobalConstants& constants = GlobalConstants::Instance();
  constants.isBeforLoadGuideBattle = false;
  constants.isGameFinish = true;
  LogUtil::LogInfo("LoginWindow handleOnLoadAssetFinished");

  NetConnectManager& session = NetConnectManager::Instance();
  // These come before both login routes, so the network side is set up when a connection starts.
  NetManager::Instance().Init();
  NewChatNetManager::Instance().Init();
  session.Init();
  MessageManger::Init();

  if (GameConfigManager::Instance().HideSDKLogin) {
    // The chain goes on after a close, so the window's parts may be gone by now.
    if (IsLoaded()) debug_panel_->Show();
  } else {
    session.SetSdkLoginData(constants.Ip, constants.Port, constants.backupIp, constants.backupPort);
    session.ConnectServer();
    if (version_) version_->SetText(AccountAndVersion());
  }
  Report(kAssetsDone);
  // This does not wait for the login, which may still be under way.
  LoadHomeTemplates();
}

void LoginWindow::LoadHomeTemplates() {
  HOTFIX(this);
  Report(kHomeBegun);
  const std::vector<NeedLoadAssetsItem> templates = {
      {AssetType::GameUI, {"Home/Screen_Home", "Home/HomeBuilding"}}};
  const auto queue = std::make_shared<ProgressItem_ProgressItemQueueRun>();
  queue->SetProgressData({{2, std::make_shared<ProgressItem_LoadAssetsAsync>(templates)}});
  // Added before Start, so that a queue finishing at once is still noticed.
  queue->OnStatusChange.Add(this, &LoginWindow::OnHomeTemplatesStatus);
  queue->Start(/*autoDispose=*/true);
}

void LoginWindow::OnHomeTemplatesStatus(ProgressItemBase& queue) {
  HOTFIX(this, queue);
  if (queue.Status() != ProgressItemStatus::Finished) return;
  Report(kHomeDone);
  home_is_loaded_ = true;
  showSucceedUI();
}

void LoginWindow::showSucceedUI() {
  HOTFIX(this);
  // If the templates finish first, IsSCInit stops the call; if the login does, home_is_loaded_
  // stops it. The open check keeps a closed window from entering the home screen.
  if (!IsOpen() || !home_is_loaded_ || !SCCommonHandler::IsSCInit()) return;
  Close();
  JumpManager::Instance().EnterHomeScreen(false, true);
  GuideManager::Instance().Init();
  AssetManager::Instance().StrategyRelease(false);
}

void LoginWindow::ShowProgress(float progress) {
  HOTFIX(this, progress);
  if (loading_bar_) loading_bar_->SetValue(progress);
}

Routine LoginWindow::AnimateDots() {
  // Counts 0, 1, 2, 3 and back to 0, a second apart; the loop has no end of its own.
  for (size_t count = 0;; count = (count + 1) % 4) {
    dots_->SetText(std::string(count, '.'));
    co_await Seconds(1);
  }
}
