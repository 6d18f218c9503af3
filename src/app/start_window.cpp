/*
 * Draws the start-up by polling: on each timer update it reads the shared state, then shows the
 * bundle download, moves the staged bar or, once the login is done and the bar is full, opens the
 * login window. StartProgress holds the bar's position, and the start-up code sets the state. When
 * the start is refused, the window stays a bare splash and does not subscribe to the timer.
 */
#include "app/start_window.h"

#include "app/start_up.h"
#include "assets/update/hot_update_manager.h"
#include "config/global_constants.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/service.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "platform/sdk_manager.h"
#include "script/hot_fix.h"

namespace {

constexpr float kBackgroundBleed = 1.03F;
constexpr float kFull = 0.99F;

}  // namespace

void StartWindow::OnInit() {
  HOTFIX(this);
  Bind(bar_, "Slider_Loding");
  Bind(state_text_, "Text_State");
  Bind(service_button_, "GameButton_Service");
  OnClick(service_button_, [] { SDKManager::Instance().ShowHelpDesk(); });

  const Ref<Node> background = Child("BG");
  const float enlargement = LayerManager::Instance().UIAspectRatioInfo.EnlargeMultiple;
  // Grown by the canvas enlargement and 3 percent more, so 1000 units at an enlargement of 1.2
  // become 1236.
  background->SetSize(background->Size() * enlargement * kBackgroundBleed);
  progress_ = StartProgress(Clock::Delta());
}

void StartWindow::OnOpen() {
  HOTFIX(this);
  progress_.Reset();
  logged_in_at_.reset();
  service_button_->SetActive(false);
  // Nothing is loading, and it will not.
  bar_->GetNode().SetActive(!Main::Refused());
  state_text_->GetNode().SetActive(!Main::Refused());
  if (Main::Refused()) return;
  On(RunTimer::Instance().OnUpdate, &StartWindow::OnUpdate);
}

void StartWindow::OnUpdate() {
  HOTFIX(this);
  const InitializeState state = GlobalConstants::Instance().initializeState;
  service_button_->SetActive(state >= InitializeState::SDKLoginSucceed);
  // Only the first update in this state sets the time; later ones must not restart the
  // measurement.
  if (state == InitializeState::LobbyLoginSucceed && !logged_in_at_) {
    logged_in_at_ = std::chrono::steady_clock::now();
  }
  if (state == InitializeState::LobbyLoginSucceed && progress_.Value() > kFull) {
    // Removed before the login window is shown, so a further update cannot open it twice.
    RunTimer::Instance().OnUpdate.Remove(this, &StartWindow::OnUpdate);
    NoteTheBarsRun();
    WindowManager::ShowWindow(WindowType::WINDOW_LOGIN);
  } else if (!CheckHotUpdate(state)) {
    ShowProgress(state);
  }
}

void StartWindow::NoteTheBarsRun() {
  HOTFIX(this);
  // Needs logged_in_at_ to be set, which OnUpdate does earlier in the same pass.
  const std::chrono::duration<double> run = std::chrono::steady_clock::now() - *logged_in_at_;
  Service<StartBarRun>().seconds = run.count();
}

bool StartWindow::CheckHotUpdate(InitializeState state) {
  HOTFIX_RETURN(this, state);
  const HotUpdateManagerBase& bundles = ResourcesUpdateManager::Instance();
  // The total must be above zero, as ShowSizes divides by it.
  if (state != InitializeState::StartUpdateRes || bundles.DownloadSumSize() <= 0) return false;
  // Fills the bar without touching progress_, so the staged bar later goes on from where it stood.
  bar_->SetValue(ShowSizes(bundles.DownloadedSize(), bundles.DownloadSumSize()));
  return true;
}

void StartWindow::ShowProgress(InitializeState state) {
  HOTFIX(this, state);
  const HotUpdateManagerBase& tables = ExcelDataUpdateManager::Instance();
  if (!progress_.Advance(state, tables.DownloadSizeProgress())) return;
  bar_->SetValue(progress_.Value());
  if (state == InitializeState::StartUpdateExcelData && tables.DownloadSumSize() > 0) {
    // The returned fraction is dropped on purpose here: the bar keeps its staged position and only
    // the text shows bytes.
    ShowSizes(tables.DownloadedSize(), tables.DownloadSumSize());
  } else {
    state_text_->SetText(
        FormatShown("{0}    {1:P2}", Tr("SDK_Logging in_tips"), progress_.Value()));
  }
}

float StartWindow::ShowSizes(int64_t downloaded, int64_t total) {
  HOTFIX_RETURN(this, downloaded, total);
  // Capped so that 210 of 200 bytes reads as complete and the fraction does not pass 1.
  const int64_t done = std::min(downloaded, total);
  state_text_->SetText(Tr("system_download_file_txt", GetSizeShow(done), GetSizeShow(total)));
  return static_cast<float>(done) / static_cast<float>(total);
}

void StartWindow::OnClose() {
  HOTFIX(this);
  Dispose();
}
