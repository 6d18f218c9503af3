#include "engine/audio/mixer_library.h"

#include "engine/base/loaded_library.h"

namespace {

constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

MixerLibrary Load() {
  MixerLibrary calls;
  LoadedLibrary library(kLibrary);
  library.Find(calls.OpenAudio, "Mix_OpenAudio");
  library.Find(calls.QuerySpec, "Mix_QuerySpec");
  library.Find(calls.AllocateChannels, "Mix_AllocateChannels");
  library.Find(calls.CloseAudio, "Mix_CloseAudio");
  library.Find(calls.Quit, "Mix_Quit");
  library.Find(calls.LoadWAV_RW, "Mix_LoadWAV_RW");
  library.Find(calls.FreeChunk, "Mix_FreeChunk");
  library.Find(calls.PlayChannelTimed, "Mix_PlayChannelTimed");
  library.Find(calls.HaltChannel, "Mix_HaltChannel");
  library.Find(calls.Volume, "Mix_Volume");
  calls.problem = library.Problem();
  return calls;
}

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
  static const MixerLibrary library = Load();
  return library;
}
