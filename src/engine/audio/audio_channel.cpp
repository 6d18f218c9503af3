#include "engine/audio/audio_channel.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"

namespace {

constexpr int kForever = -1;

}  // namespace

AudioChannel::~AudioChannel() { Stop(); }

void AudioChannel::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
  Stop();
  if (!clip) return;
  clip_ = std::move(clip);
  loop_ = loop;
  ends_at_ = Clock::RealTime() + clip_->Length();
  voice_ = clip_->mixer_->TakeVoice();
  ApplyVolume();
  Mix_PlayChannel(voice_, clip_->samples_, loop ? kForever : 0);
}

void AudioChannel::Stop() {
  if (!clip_) return;
  Mix_HaltChannel(voice_);
  clip_->mixer_->ReturnVoice(voice_);
  clip_.reset();
}

bool AudioChannel::IsPlaying() const { return clip_ && (loop_ || Clock::RealTime() < ends_at_); }

void AudioChannel::SetVolume(float volume) {
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  ApplyVolume();
}

void AudioChannel::ApplyVolume() const {
  if (clip_) Mix_Volume(voice_, static_cast<int>(volume_ * MIX_MAX_VOLUME));
}
