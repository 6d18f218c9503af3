#include "engine/audio/mixer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/mixer_library.h"
#include "engine/base/log.h"
#include "engine/base/service.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;

// Sets no hint, which the library's other parts may be reading, so it can run on any thread.
Mixer::Opened OpenDevice() {
  const MixerLibrary& mix = MixerLibrary::Get();
  if (!mix.problem.empty()) return {.problem = mix.problem};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {.problem = SDL_GetError()};
  if (mix.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) {
    return {.open = true};
  }
  Mixer::Opened failed{.problem = SDL_GetError()};
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return failed;
}

// Only once it was opened, which the library was loaded for.
void CloseDevice() {
  const MixerLibrary& mix = MixerLibrary::Get();
  mix.CloseAudio();
  mix.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

struct MixerService {
  // Opening the device ahead, on a thread of the library's own, which frees what the library
  // keeps for a thread when it ends.
  SDL_Thread* opening = nullptr;
  Mixer::Opened opened_ahead;
  std::shared_ptr<Mixer> mixer;

  MixerService() = default;
  MixerService(const MixerService&) = delete;
  MixerService& operator=(const MixerService&) = delete;
  // A device that was opened ahead and never used is closed.
  ~MixerService() {
    if (opening && TakeOpenedAhead().open) CloseDevice();
  }

  Mixer::Opened TakeOpenedAhead() {
    SDL_WaitThread(std::exchange(opening, nullptr), nullptr);
    return std::move(opened_ahead);
  }
};

}  // namespace

std::shared_ptr<Mixer> Mixer::Shared() {
  MixerService& service = Service<MixerService>();
  if (!service.mixer) {
    service.mixer =
        std::make_shared<Mixer>(service.opening ? service.TakeOpenedAhead() : OpenDevice());
  }
  return service.mixer;
}

void Mixer::OpenAhead() {
  MixerService& service = Service<MixerService>();
  if (service.mixer || service.opening) return;
  service.opening = SDL_CreateThread(
      [](void* opening_service) {
        static_cast<MixerService*>(opening_service)->opened_ahead = OpenDevice();
        return 0;
      },
      "sound device", &service);
  // Without a thread it opens at first use.
}

Mixer::Mixer(Opened device) {
  if (!device.open) {
    LogWarning("No sound device, playing silently: {0}", device.problem);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (const Opened silent = OpenDevice(); !silent.open) {
      throw std::runtime_error("no audio: " + silent.problem);
    }
  }
  int rate = 0;
  int speakers = 0;
  Uint16 format = 0;
  MixerLibrary::Get().QuerySpec(&rate, &format, &speakers);
  bytes_per_second_ = rate * speakers * SDL_AUDIO_BITSIZE(format) / 8;
}

Mixer::~Mixer() { CloseDevice(); }

int Mixer::TakeVoice() {
  if (idle_voices_.empty()) {
    const MixerLibrary& mix = MixerLibrary::Get();
    if (voice_count_ == mix.AllocateChannels(-1)) mix.AllocateChannels(voice_count_ + MIX_CHANNELS);
    return voice_count_++;
  }
  const int voice = idle_voices_.back();
  idle_voices_.pop_back();
  return voice;
}

float Mixer::Seconds(size_t sample_bytes) const {
  return static_cast<float>(static_cast<double>(sample_bytes) / bytes_per_second_);
}
