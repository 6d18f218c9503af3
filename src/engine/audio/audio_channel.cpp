/*
 * Plays a clip on a voice borrowed from the clip's mixer. Play takes the voice and Stop returns
 * it, so a voice is held exactly while `clip_` is set. Loops of undecoded clips wait in a shared
 * list that StartDecoded works through.
 */
#include "engine/audio/audio_channel.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mixer_library.h"
#include "engine/base/clock.h"
#include "engine/base/service.h"

namespace {

constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;

struct WaitingChannels {
  std::vector<AudioChannel*> channels;
};

}  // namespace

AudioChannel::~AudioChannel() { Stop(); }

void AudioChannel::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
  Stop();
  if (!clip) return;
  clip_ = std::move(clip);
  loop_ = loop;
  voice_ = clip_->mixer_->TakeVoice();
  if (loop && !clip_->IsDecoded()) {
    waiting_ = true;
    Service<WaitingChannels>().channels.push_back(this);
    return;
  }
  ends_at_ = Clock::RealTime() + clip_->Length();
  Start();
}

void AudioChannel::Start() {
  // A mixer voice keeps the volume its last user set, so this comes before the sound.
  ApplyVolume();
  MixerLibrary::Get().PlayChannelTimed(voice_, clip_->Samples(), loop_ ? kForever : 0,
                                       kNoTimeLimit);
}

void AudioChannel::StartDecoded() {
  WaitingChannels* waiting = FindService<WaitingChannels>();
  if (!waiting) return;
  std::erase_if(waiting->channels, [](AudioChannel* channel) {
    // `clip_` is set here, because Stop takes a channel off the list before letting go of the
    // clip.
    if (!channel->clip_->IsDecoded()) return false;
    channel->waiting_ = false;
    channel->Start();
    return true;
  });
}

void AudioChannel::Stop() {
  // Returning a voice twice would lend it to two channels.
  if (!clip_) return;
  WaitingChannels* waiting =
      std::exchange(waiting_, false) ? FindService<WaitingChannels>() : nullptr;
  if (waiting) std::erase(waiting->channels, this);
  MixerLibrary::Get().HaltChannel(voice_);
  clip_->mixer_->ReturnVoice(voice_);
  // Comes last, since the mixer is reached through the clip.
  clip_.reset();
}

bool AudioChannel::IsPlaying() const { return clip_ && (loop_ || Clock::RealTime() < ends_at_); }

void AudioChannel::SetVolume(float volume) {
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  ApplyVolume();
}

void AudioChannel::ApplyVolume() const {
  // 0.5 becomes 64 of 128. Without a clip the voice may be another channel's.
  if (clip_) MixerLibrary::Get().Volume(voice_, static_cast<int>(volume_ * MIX_MAX_VOLUME));
}
