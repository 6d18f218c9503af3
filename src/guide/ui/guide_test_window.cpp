/*
 * Shows testers the Id of the running guide step and lets them abandon the tutorial.
 * CreateIfTesting puts the panel on the guide layer; from then on OnUpdate polls GuideManager and
 * rewrites the label when the Id or the data source changes, and the quit button calls straight
 * back into the manager. The tint tells local data from the other kind.
 */
#include "guide/ui/guide_test_window.h"

#include "assets/asset_resource_manager.h"
#include "config/game_config.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_offline_manager.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr std::string_view kTemplate = "Guide/Window_GuideTest";
constexpr std::string_view s1 = "当前引导Id =={0}";
constexpr Color kOnlineColor = kGreen;
constexpr Color kOfflineColor{0, 1, 1};

bool IsUseLocalData() { return GuideOfflineManager::Instance().IsUseLocalData(); }

}  // namespace

void Window_GuideTest::CreateIfTesting() {
  HOTFIX(nullptr);
  if (!kBuildAllowsTestMode || !GameConfigManager::Instance().TestPattern) return;
  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::GuideLayer);
  if (!layer || layer->Find("Window_GuideTest")) return;
  InstantiateUI(kTemplate, layer);
}

void Window_GuideTest::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Panel", Panel);
  fields("Text_Id", Text_Id);
  fields("GameButton_Quit", GameButton_Quit);
}

void Window_GuideTest::OnStart() {
  HOTFIX(this);
  GameButton_Quit->on_click.Add(this, &Window_GuideTest::OnClickQuit);
  Panel->SetActive(false);
}

void Window_GuideTest::OnUpdate() {
  HOTFIX(this);
  GuideManager& guide = GuideManager::Instance();
  Panel->SetActive(guide.IsGuide());
  if (!guide.IsGuide()) return;
  // Comes before the check for changes, so the panel is raised on every update while a guide runs.
  GetNode().MoveToFront();
  const bool local = IsUseLocalData();
  // Both are compared: the same step switched to local data needs a new tint.
  if (guide.Id() == shownId && local == shownLocal) return;
  shownId = guide.Id();
  shownLocal = local;
  Text_Id->SetText(Format(s1, shownId));
  Text_Id->SetTint(local ? kOfflineColor : kOnlineColor);
}

void Window_GuideTest::OnClickQuit() {
  HOTFIX(nullptr);
  GuideManager::Instance().AbandonTutorial(false);
}
