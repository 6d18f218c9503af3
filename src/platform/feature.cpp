/*
 * Plugs the platform into the rest of the game at start-up. RegisterPlatform ties window types to
 * their classes, gives the network and update layers callbacks into SDKManager and the reporter,
 * and opens the platform to scripts. The lower layers thus call upwards through hooks and need not
 * include platform headers.
 */
#include "platform/feature.h"

#include "assets/update/update_host.h"
#include "core/session_reset.h"
#include "net/net_host.h"
#include "platform/ads/ad_model.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/device/login_facts.h"
#include "platform/script_bindings.h"
#include "platform/sdk_manager.h"
#include "platform/ui/bind_reward_window.h"
#include "platform/ui/notice_window.h"
#include "platform/ui/rate_window.h"
#include "platform/ui/reward_video_window.h"
#include "ui/framework/window_registry.h"

namespace {

void ReportStep(int step, const std::string& text) {
  DataCollectionManager::Instance().LoadDataCollection(step, text);
}

void ServeLowerLayers() {
  SDKManager* const sdk = &SDKManager::Instance();
  // Assigns the whole record, so hooks set there earlier are replaced. The step arrives as the
  // network layer's own enum and is reported by its number with no text.
  NetHost::Instance().platform = {
      .describe_device = {sdk, &DescribeDevice},
      .report_step = {sdk, [](NetHost::LoadStep step) { ReportStep(static_cast<int>(step), ""); }},
      .show_game_notice = {sdk, &SDKManager::StartShowGameNotice},
      .start_lobby_login = {sdk, &SDKManager::ReConnectGameLobby},
  };
  // Here single hooks are set and the host's other members stay as they are.
  UpdateHost& update = UpdateHost::Instance();
  update.report_step = {sdk, &ReportStep};
  update.show_game_notice = {sdk, &SDKManager::StartShowGameNotice};
}

}  // namespace

void RegisterPlatform() {
  BindWindow<Window_TwiceNotarizeForFaceBookScript>(WindowType::Window_TwiceNotarizeForFaceBook);
  BindWindow<WindowNoticeScript>(WindowType::Window_Notice);
  BindWindow<Window_RateScript>(WindowType::Window_Rate);
  BindWindow<Window_RewardVideo>(WindowType::Window_RewardVideoShow);
  ServeLowerLayers();
  ExposePlatform();
  // The ad counts belong to one session, so they are emptied when it is reset.
  SessionReset::Add([] { AdModel::Instance().adDic.clear(); });
}
