/*
 * Checks playing sounds and music without real files or loading. The fixture fills the audio table
 * and replaces the clip source with one that just records requests; FinishLoads later answers them
 * with a silent clip, so a test decides when a load ends. Playing counts the effect channels in
 * use, while music has a channel of its own.
 */
#include "core/sound_manager.h"

#include <gtest/gtest.h>

#include "config/tables/conf_audio.h"
#include "core/client_data.h"
#include "core/player_facts.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"
#include "tests/support/log_check.h"
#include "tests/support/sample_tables.h"
#include "tests/support/silent_wav.h"

namespace {

constexpr int kClick = 1, kTheme = 2;

class Sound : public testing::Test {
 protected:
  void SetUp() override {
    SetRows<ConfAudio>("sn,fileName,soundValue,loop\n1,Click,50,0\n2,Theme,80,1");
    AudioClipSource::Instance().load = [this](const std::string& path, auto done) {
      loads.emplace_back(path, done);
    };
  }

  void FinishLoads() {
    // The list is emptied before the callbacks run, so a load requested by one of them does not
    // change the list being walked.
    for (const auto& [path, done] : std::exchange(loads, {})) {
      done(std::make_shared<AudioClip>(path, SilentWav()));
    }
  }

  int Playing() const {
    return std::ranges::count_if(sound.AudioSourcePool.Effects(), &AudioChannel::IsPlaying);
  }

  SoundManager& sound = SoundManager::Instance();
  std::vector<std::pair<std::string, AudioClipSource::Done>> loads;
};

TEST_F(Sound, OneLoadServesEveryWaitingRequestAndChannelsAreReused) {
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) sound.PlaySound(kClick);
    EXPECT_EQ(loads.front().first, "assets/gameassets/sound/click");
    FinishLoads();
    EXPECT_EQ(Playing(), 3);
    // This second lets the clips end. Otherwise the next round would need new channels, and six
    // would be playing.
    for (int frame = 0; frame < 10; ++frame) Service<Scene>().Step(0.1);
  }
  EXPECT_EQ(sound.AudioSourcePool.Effects().size(), 3U);
  EXPECT_FLOAT_EQ(sound.AudioSourcePool.Effects().front().Volume(), 0.5F);
}

TEST_F(Sound, APathLowersOnlyItsAsciiLetters) {
  SetRows<ConfAudio>("sn,fileName,soundValue,loop\n3,ÉCLAT,50,0");
  sound.PlaySound(3);
  ASSERT_EQ(loads.size(), 1U);
  // É takes more than one byte in UTF-8 and stays as it is, while the ASCII letters after it are
  // lowered.
  EXPECT_EQ(loads.front().first, "assets/gameassets/sound/Éclat");
  FinishLoads();
  EXPECT_EQ(Playing(), 1);
  sound.StopSound(3);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(Sound, PlayTypesMeetACopyThatStillPlays) {
  const auto play = [this](SoundPlayType type) {
    sound.PlaySound(kClick, type);
    FinishLoads();
    return Playing();
  };
  EXPECT_EQ(play(SoundPlayType::Skip), 1);
  EXPECT_EQ(play(SoundPlayType::Add), 2);
  EXPECT_EQ(play(SoundPlayType::Skip), 2);
  // Rest stops both running copies and starts one, whereas Skip before it left them alone and
  // added nothing.
  EXPECT_EQ(play(SoundPlayType::Rest), 1);
  sound.StopSound(kClick);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(Sound, MusicFollowsTheSettingsAndPlaysOnThroughAPause) {
  const AudioChannel& music = sound.AudioSourcePool.Music();
  ClientData::Instance().SetMusicVolume(0.5F);
  sound.PlayMusic(kTheme);
  FinishLoads();
  // The table's 80 percent times the player's 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(music.Volume(), 0.4F);

  ClientData::Instance().NewSetMusicMute(true);
  // Muting takes the volume to 0 but does not stop the channel.
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 0);

  PlayerFacts::Instance().music_setting = [] { return false; };
  sound.PlayMusic(kTheme);
  EXPECT_TRUE(loads.empty());
}

TEST_F(Sound, AFailedLoadDropsItsRequests) {
  ExpectError("未知的音乐资源:assets/gameassets/sound/click");
  sound.PlaySound(kClick);
  loads.front().second(nullptr);
  // The recorded callback is called a second time, now with a good clip; the request was dropped,
  // so nothing may start.
  FinishLoads();
  EXPECT_EQ(Playing(), 0);
}

}  // namespace
