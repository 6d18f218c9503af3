/*
 * Runs in two stages that share one progress bar. Load starts a queue for the templates, which
 * fills the bar up to 0.7; when that reports Finished, a routine loads the tables and then the
 * windows for the remaining 0.3 and calls onFinished. The listeners and the routine are tied to
 * current_load_, so Load ends that scope before a new run. isLoad stays set after the end, until
 * Unload.
 */
#include "assets/startup/befor_in_game_load_manager.h"

#include <array>

#include "assets/items/asset_manager.h"
#include "assets/pools/stopwatch_item.h"
#include "assets/startup/progress_item_loaders.h"
#include "assets/ui_hooks.h"
#include "config/conf_fact.h"
#include "core/event_helper.h"
#include "script/hot_fix.h"

namespace {

// Shares of the bar.
constexpr float _beforAssetWeight = 0.7F;
constexpr float _excelAssetWeight = 0.3F;

constexpr std::array _preLoadWindowList = {
    2101,  // Window_Summon
    1202,  // WINDOW_HEROLIST
    1205,  // WINDOW_HEROLEVELUP
    1206,  // Window_HeroLevelUpResult
    1115,  // Window_HeroAnimation
    1813,  // Window_AllianceTitanHuntResult
};
constexpr int kWindowLevel = 1;

// One request per asset type whose manager returns a list of names, plus a fixed one for three
// GameUI templates.
std::vector<NeedLoadAssetsItem> AssetRequests() {
  std::vector<NeedLoadAssetsItem> requests;
  for (const auto& kind : kAssetTypes) {
    const IAssetItemManager& manager = AssetManager::Instance().GetAssetItemManager(kind.type);
    if (const auto names = manager.DontRemoveByUseTimeFileNames()) {
      requests.push_back({kind.type, *names});
    }
  }
  requests.push_back(
      {AssetType::GameUI,
       {"Windows_MainUI/Windows_MainUI", "WorldMap/Screen_WorldMap", "Guide/Window_GuideDialog"}});
  return requests;
}

}  // namespace

void BeforInGameLoadManager::Load(Callback<void(float)> on_progress, Action on_finished) {
  HOTFIX(this, on_progress, on_finished);
  if (isLoad) {
    EventHelper::Do(on_finished);
    return;
  }
  isLoad = true;
  onProgressChange = std::move(on_progress);
  onFinished = std::move(on_finished);
  // An unloaded run that is still going would finish this one a second time.
  current_load_.End();
  LoadAssets();
}

void BeforInGameLoadManager::Unload() {
  HOTFIX(this);
  isLoad = false;
}

void BeforInGameLoadManager::LoadAssets() {
  HOTFIX(this);
  const auto queue = std::make_shared<ProgressItem_ProgressItemQueueRun>();
  // With a single item the weight of 2 cancels out: half done is (0.5 * 2 + 0) / 2 = 0.5.
  queue->SetProgressData({{2, std::make_shared<ProgressItem_LoadAssetsAsync>(AssetRequests())}});
  queue->OnProgressChange.Add(current_load_, [this](ProgressItemBase& item) {
    Report(item.Progress() * _beforAssetWeight);
  });
  queue->OnStatusChange.Add(current_load_, [this](ProgressItemBase& item) {
    if (item.Status() == ProgressItemStatus::Finished) {
      StartRoutine(current_load_, LoadTablesAndWindows());
    }
  });
  queue->Start(/*autoDispose=*/true);
}

Routine BeforInGameLoadManager::LoadTablesAndWindows() {
  const std::vector<std::string_view> tables = ConfFact::totalList();
  const std::size_t jobs = tables.size() + _preLoadWindowList.size();
  // The window list is not empty, so this never divides by zero. With 54 tables and 6 windows a
  // step is 0.005.
  const float step = _excelAssetWeight / static_cast<float>(jobs);

  StopwatchItem stopwatch(StopwatchUseType::TwoThirdOfTheFrame, true);
  for (std::size_t job = 0; job < jobs; ++job) {
    if (job < tables.size()) {
      ConfFact::Load(tables[job]);
    } else {
      EventHelper::Do(Service<AssetUiHooks>().pre_init_window,
                      _preLoadWindowList[job - tables.size()], kWindowLevel);
    }
    // Checked after a job, so a single long one can overrun the 16 ms. The watch restarts only
    // after the wait and the report, so neither counts against the next slice.
    if (stopwatch.CheckTimeOver()) {
      co_await NextFrame();
      Report(_beforAssetWeight + step * static_cast<float>(job));
      stopwatch.ResetAndStart();
    }
  }
  Report(1);
  co_await NextFrame();
  EventHelper::Do(onFinished);
}

void BeforInGameLoadManager::Report(float progress) const {
  HOTFIX(this, progress);
  EventHelper::Do(onProgressChange, progress);
}
