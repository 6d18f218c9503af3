#include <SDL.h>
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "tests/support/log_check.h"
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

// Opened ahead on a thread of its own, the device is the same to a clip, and where there is none
// the clip still has its length.
TEST(Audio, ADeviceOpenedAheadIsTakenOverByTheFirstClip) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    Mixer::OpenAhead();
    Mixer::OpenAhead();
    {
      const auto clip = std::make_shared<AudioClip>("click", SilentWav());
      EXPECT_NEAR(clip->Length(), 0.5, 0.01);
      AudioChannel effect;
      effect.Play(clip);
      EXPECT_TRUE(effect.IsPlaying());
    }
    ShutDownServices();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Opened and never used, it is closed with the services.
  Mixer::OpenAhead();
  ShutDownServices();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

// A long clip decodes on a thread of its own: a loop of it is playing at once and is heard once it
// has decoded, and whatever needs its length waits for it.
TEST(Audio, ALongClipDecodesInTheBackground) {
  const std::string five_seconds = SilentWav(5);
  ASSERT_GT(five_seconds.size(), AudioClip::kLongestDecodedInPlace);
  const auto clip = std::make_shared<AudioClip>("music", five_seconds);
  AudioChannel music;
  music.Play(clip, /*loop=*/true);
  EXPECT_TRUE(music.IsPlaying());
  while (!clip->IsDecoded()) std::this_thread::yield();
  AudioChannel::StartDecoded();
  EXPECT_EQ(Mix_Playing(-1), 1);

  AudioChannel effect;
  effect.Play(clip);
  EXPECT_NEAR(clip->Length(), 5, 0.01);
  Clock::Advance(4.9);
  EXPECT_TRUE(effect.IsPlaying());
  Clock::Advance(0.2);
  EXPECT_FALSE(effect.IsPlaying());

  // Damaged past its first bytes, it is reported once it is needed, and plays as silence.
  ExpectError("Cannot play the sound broken");
  const auto broken = std::make_shared<AudioClip>("broken", "RIFF" + std::string(40'000, 'x'));
  AudioChannel silent;
  silent.Play(broken, /*loop=*/true);
  while (!broken->IsDecoded()) std::this_thread::yield();
  AudioChannel::StartDecoded();
  EXPECT_EQ(broken->Length(), 0);
  music.Stop();
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(Audio, ADamagedSoundIsRefused) {
  for (const std::string& bytes :
       {std::string(), SilentWav().substr(0, 20), std::string("OggS?")}) {
    EXPECT_THROW(AudioClip("bad", bytes), std::runtime_error);
  }
}

}  // namespace
