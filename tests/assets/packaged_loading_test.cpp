// The loaders against the real packed content.
#include <gmock/gmock.h>

#include "app/features.h"
#include "assets/asset_resource_manager.h"
#include "assets/download/path_manager.h"
#include "assets/effects/shader_manager.h"
#include "assets/startup/befor_in_game_load_manager.h"
#include "assets/ui_hooks.h"
#include "config/conf_fact.h"
#include "config/config_util.h"
#include "config/game_config.h"
#include "config/table_writer.h"
#include "core/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/system/app_folders.h"
#include "tests/support/log_check.h"
#include "tests/support/temp_dir.h"

namespace {

// Sets up the app's features and a resource manager over the real content. The data folder is a
// fresh temporary one, so no earlier download can hide a packaged file.
class PackagedLoading : public testing::Test, public Object {
 protected:
  PackagedLoading() {
    Service<AppFolders>().SetData(data_.Path());
    Clock::SetUnixMillis(0);
    RegisterFeatures();
    const CPathManager& paths = CPathManager::Instance();
    ResourcesManager::Instance().Init(LoadAssetMode::LocalAssetBundle, paths.innerResourcesPath,
                                      paths.outerResourcesPath, 30);
  }

  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Resources go first, so that a load finished in this frame is there when the scene steps.
      ResourcesManager::Instance().OnUpdate();
      Service<Scene>().Step(Scene::kFixedStep);
    }
  }

  TempDir data_;
};

TEST_F(PackagedLoading, ThePackerAndTheLoadersAgree) {
  ShaderManager::InitShaders();
  EXPECT_TRUE(InstantiateUI("Theme/Sheet"));
  for (const std::string name : {"ImageFlickerEffect", "SceneHoldLine"}) {
    EXPECT_TRUE(ResourcesManager::Instance().LoadMaterial("assets/gameassets/Materials/" + name));
  }

  std::shared_ptr<const AudioClip> click;
  AudioClipSource::Instance().load("assets/gameassets/sound/click",
                                   {this, [&](const auto& clip) { click = clip; }});
  // The sound arrives through its callback, so a few frames have to pass before the check.
  Step(3);
  EXPECT_TRUE(click);
}

TEST_F(PackagedLoading, ThePreGameLoadRunsOnceInSlices) {
  // A template that fails to load must not hold the game up.
  AllowErrors("async load resources failed");
  ConfigUtil::SetSource(TablesInFolder(Service<AppFolders>().Content()));
  std::vector<int> windows;
  // Records the order in which the windows are prepared. Moving the clock on by 16 milliseconds at
  // 1205 uses up the time of that slice, so the rest has to go on in a later frame.
  Service<AssetUiHooks>().pre_init_window = {this, [&](int id, int) {
                                               windows.push_back(id);
                                               if (id == 1205) Clock::Advance(0.016);
                                             }};
  std::vector<float> progress;
  int finished = 0;
  const auto load = [&] {
    BeforInGameLoadManager::Instance().Load({this, [&](float value) { progress.push_back(value); }},
                                            {this, [&] { ++finished; }});
  };

  load();
  Step(20);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ConfFact::ResLoaded());
  EXPECT_THAT(windows, testing::ElementsAre(2101, 1202, 1205, 1206, 1115, 1813));
  ASSERT_GE(progress.size(), 3);
  // The tables and the six windows share the last 0.3 of the progress equally. The value between
  // 0.7 and 1 is reported when the slice ends with four jobs to go: with 94 tables there would be
  // 100 jobs, and 0.7 + 0.003 * 96 = 0.988.
  const auto jobs = static_cast<float>(ConfFact::totalList().size() + 6);
  EXPECT_THAT(std::span(progress).last(3),
              testing::ElementsAre(0.7F, testing::FloatEq(0.7F + 0.3F / jobs * (jobs - 4)), 1));

  load();
  // The second load finishes within the call, before any frame has run.
  EXPECT_EQ(finished, 2);
  Step(20);
  // Still the six from the first load, so no window was prepared twice.
  EXPECT_EQ(windows.size(), 6);
}

}  // namespace
