#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/base/service.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;

struct MixerService {
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::shared_ptr<Mixer> Mixer::Shared() { return Service<MixerService>().mixer; }

Mixer::Mixer() {
  if (!OpenDevice()) {
    LogWarning("No sound device, playing silently: {0}", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDevice()) throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
  }
  int rate = 0;
  int speakers = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &speakers);
  bytes_per_second_ = rate * speakers * SDL_AUDIO_BITSIZE(format) / 8;
}

Mixer::~Mixer() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::TakeVoice() {
  if (idle_voices_.empty()) {
    if (voice_count_ == Mix_AllocateChannels(-1)) Mix_AllocateChannels(voice_count_ + MIX_CHANNELS);
    return voice_count_++;
  }
  const int voice = idle_voices_.back();
  idle_voices_.pop_back();
  return voice;
}

float Mixer::Seconds(size_t sample_bytes) const {
  return static_cast<float>(static_cast<double>(sample_bytes) / bytes_per_second_);
}
