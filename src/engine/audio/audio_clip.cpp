/*
 * Decodes a sound into samples, in the constructor when it is small and otherwise on an SDL
 * thread. Length and Samples first join that thread through AwaitDecoding, so they never read a
 * half-written result.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/mixer_library.h"
#include "engine/base/log.h"

AudioClip::AudioClip(std::string name, std::string_view encoded)
    : name_(std::move(name)), mixer_(Mixer::Shared()) {
  // The library would try a dozen more formats on whatever it is given.
  if (!encoded.starts_with("OggS") && !encoded.starts_with("RIFF")) {
    throw std::runtime_error("sound " + name_ + ": neither Ogg Vorbis nor WAV");
  }
  if (encoded.size() > kLongestDecodedInPlace) {
    // The thread outlives this call, so it needs its own copy of the bytes.
    encoded_ = encoded;
    decoding_ = SDL_CreateThread(
        [](void* clip) {
          auto& self = *static_cast<AudioClip*>(clip);
          self.Decode(self.encoded_);
          return 0;
        },
        "sound decoding", this);
    if (decoding_) return;
  }
  // Without a thread of its own, it decodes here.
  Decode(encoded);
  if (!samples_) throw std::runtime_error("sound " + name_ + ": " + problem_);
}

AudioClip::~AudioClip() {
  // The thread writes to this object, so it must end before anything is freed.
  AwaitDecoding();
  if (samples_) MixerLibrary::Get().FreeChunk(samples_);
}

void AudioClip::Decode(std::string_view encoded) {
  {
    // The library readies each of its decoders at its first use, unguarded.
    static std::mutex decoding;
    const std::scoped_lock one_at_a_time(decoding);
    SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    samples_ = MixerLibrary::Get().LoadWAV_RW(source, /*freesrc=*/0);
    SDL_RWclose(source);
  }
  if (samples_) {
    // Loading converts to the device's format, so bytes give time: 352800 at 176400 per second are
    // 2 seconds.
    length_ = mixer_->Seconds(samples_->alen);
  } else {
    // SDL keeps errors per thread, so this one must be read here.
    problem_ = Mix_GetError();
  }
  // Stays last: whoever sees true through IsDecoded also sees the fields written above.
  decoded_.store(true, std::memory_order_release);
}

void AudioClip::AwaitDecoding() const {
  if (!decoding_) return;
  SDL_WaitThread(std::exchange(decoding_, nullptr), nullptr);
  encoded_ = {};
  if (!samples_) LogError("Cannot play the sound {0}: {1}", name_, problem_);
}

float AudioClip::Length() const {
  AwaitDecoding();
  return length_;
}

Mix_Chunk* AudioClip::Samples() const {
  AwaitDecoding();
  return samples_;
}
