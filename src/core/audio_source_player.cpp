/*
 * Plays music on one channel and effects on a pool. An effect takes an idle channel, is listed
 * under its clip's key, and starts a cool-down as long as the clip, whose end queues the channel
 * as idle again. The pool is a deque because growing it at the end keeps the stored channel
 * pointers valid.
 */
#include "core/audio_source_player.h"

#include <filesystem>

#include "core/cool_time_manager.h"
#include "engine/audio/audio_clip.h"

namespace {

constexpr int kFirstEffectChannels = 2;

// The audio table and the bundles spell a clip's name in different cases.
std::string KeyOf(std::string_view clip_name) {
  // Folder and extension go too: "Audio/Hit.wav" becomes "hit".
  return AsciiToLower(std::filesystem::path(clip_name).stem().string());
}

}  // namespace

AudioSourcePlayerScript::AudioSourcePlayerScript() : effects_(kFirstEffectChannels) {
  for (AudioChannel& channel : effects_) idle_.push_back(&channel);
}

void AudioSourcePlayerScript::PlayMusic(const Clip& clip, float volume, bool loop) {
  if (music_.IsPlaying() && music_.Clip()->Name() == clip->Name()) return;
  music_.SetVolume(volume);
  music_.Play(clip, loop);
}

bool AudioSourcePlayerScript::PlaySound(const Clip& clip, float volume, SoundPlayType type) {
  const std::string key = KeyOf(clip->Name());
  if (type == SoundPlayType::Skip && !playing_[key].empty()) return false;
  if (type == SoundPlayType::Rest) StopSound(clip->Name());

  AudioChannel& channel = TakeChannel();
  channel.SetVolume(volume);
  channel.Play(clip);
  playing_[key].push_back(&channel);
  CoolTimeManager::Instance().AddCoolTimeEvent(
      clip->Length(), {this, [this, &channel, key] { ReturnChannel(channel, key); }});
  return true;
}

// The channels become idle only when their cool-downs end.
void AudioSourcePlayerScript::StopSound(std::string_view name) {
  // Queuing the channels as idle here would queue them twice, since their cool-downs are still
  // pending.
  for (AudioChannel* channel : std::exchange(playing_[KeyOf(name)], {})) channel->Stop();
}

void AudioSourcePlayerScript::SetSoundVolume(float volume) {
  for (AudioChannel& channel : effects_) channel.SetVolume(volume);
}

AudioChannel& AudioSourcePlayerScript::TakeChannel() {
  if (idle_.empty()) return effects_.emplace_back();
  AudioChannel& channel = *idle_.front();
  idle_.pop_front();
  return channel;
}

void AudioSourcePlayerScript::ReturnChannel(AudioChannel& channel, const std::string& key) {
  channel.Stop();
  // After StopSound this finds nothing to erase, and a copy restarted under the same key stays
  // listed.
  std::erase(playing_[key], &channel);
  idle_.push_back(&channel);
}
