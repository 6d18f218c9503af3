#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <stdexcept>

#include "engine/audio/mixer.h"

AudioClip::AudioClip(std::string name, std::string_view encoded)
    : name_(std::move(name)), mixer_(Mixer::Shared()) {
  // The library would try a dozen more formats on whatever it is given.
  if (!encoded.starts_with("OggS") && !encoded.starts_with("RIFF")) {
    throw std::runtime_error("sound " + name_ + ": neither Ogg Vorbis nor WAV");
  }
  SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  samples_ = Mix_LoadWAV_RW(source, /*freesrc=*/0);
  SDL_RWclose(source);
  if (!samples_) throw std::runtime_error("sound " + name_ + ": " + Mix_GetError());
  length_ = mixer_->Seconds(samples_->alen);
}

AudioClip::~AudioClip() { Mix_FreeChunk(samples_); }
