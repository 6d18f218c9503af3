#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/clock.h"
#include "tests/support/silent_wav.h"

namespace {

TEST(Audio, WithoutADeviceClipsStillPlayForTheirLength) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const auto clip = std::make_shared<AudioClip>("click", SilentWav());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_NEAR(clip->Length(), 0.5, 0.01);

  AudioChannel music;
  music.Play(clip, /*loop=*/true);
  std::array<AudioChannel, 20> effects;
  for (AudioChannel& effect : effects) effect.Play(clip);
  Clock::Advance(0.4);
  EXPECT_TRUE(effects.back().IsPlaying());
  Clock::Advance(0.2);
  EXPECT_FALSE(effects.back().IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
}

TEST(Audio, ADamagedSoundIsRefused) {
  for (const std::string& bytes :
       {std::string(), SilentWav().substr(0, 20), std::string("OggS?")}) {
    EXPECT_THROW(AudioClip("bad", bytes), std::runtime_error);
  }
}

}  // namespace
