// The playback channels: one for music, and a pool for effects that grows on demand.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_channel.h"
#include "engine/base/lifetime.h"
#include "engine/base/strings.h"

// What to do when the same clip is already playing: play along, restart it, or leave it be.
enum class SoundPlayType { Add, Rest, Skip };

class AudioSourcePlayerScript final : public Object {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  AudioSourcePlayerScript();

  // The clip that is already playing goes on undisturbed.
  void PlayMusic(const Clip& clip, float volume, bool loop);
  void StopMusic() { music_.Stop(); }
  // False when skipped.
  bool PlaySound(const Clip& clip, float volume, SoundPlayType type);
  // Every copy of the clip with that file name.
  void StopSound(std::string_view name);

  void SetMusicVolume(float volume) { music_.SetVolume(volume); }
  void SetSoundVolume(float volume);

  const AudioChannel& Music() const { return music_; }
  const std::deque<AudioChannel>& Effects() const { return effects_; }

 private:
  AudioChannel& TakeChannel();
  void ReturnChannel(AudioChannel& channel, const std::string& key);

  AudioChannel music_;
  std::deque<AudioChannel> effects_;
  std::deque<AudioChannel*> idle_;
  StringMap<std::vector<AudioChannel*>> playing_;
};
