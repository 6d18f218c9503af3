#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/clock.h"

namespace {

// Half a second of 8-bit mono silence at 8 kHz.
std::string SilentWav() {
  using namespace std::string_literals;
  return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s +
         "data\xA0\x0F\0\0"s + std::string(4000, '\x80');
}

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
