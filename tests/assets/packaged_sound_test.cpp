/*
 * Plays a music row from the sample tables through the sound manager and checks that its clip
 * comes out of a packaged bundle and starts.
 */
#include <gtest/gtest.h>

#include "assets/download/path_manager.h"
#include "assets/feature.h"
#include "assets/loading/resources_manager.h"
#include "config/game_config.h"
#include "core/sound_manager.h"
#include "engine/engine.h"
#include "tests/support/sample_tables.h"

namespace {

TEST(PackagedSound, AnAudioRowPlaysFromItsBundle) {
  constexpr int kHomeMusic = 2001;
  RegisterAssets();
  LoadSampleTables();
  const CPathManager& paths = CPathManager::Instance();
  ResourcesManager& resources = ResourcesManager::Instance();
  resources.Init(LoadAssetMode::LocalAssetBundle, paths.innerResourcesPath,
                 paths.outerResourcesPath, 30);

  SoundManager::Instance().PlayMusic(kHomeMusic);
  const AudioChannel& music = SoundManager::Instance().AudioSourcePool.Music();
  // The clip loads over several frames, so engine and resources are stepped together; 60 frames is
  // the limit if it does not start.
  for (int frame = 0; frame < 60 && !music.IsPlaying(); ++frame) {
    Service<Engine>().Step();
    resources.OnUpdate();
  }
  EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
