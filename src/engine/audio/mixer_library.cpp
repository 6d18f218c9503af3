#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

namespace {

constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

MixerLibrary Load() {
  MixerLibrary library;
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    library.problem = dlerror();
    return library;
  }
  const auto find = [&]<class Call>(Call& call, const char* name) {
    call = reinterpret_cast<Call>(dlsym(handle, name));
    if (!call && library.problem.empty())
      library.problem = std::string(kLibrary) + " lacks " + name;
  };
  find(library.OpenAudio, "Mix_OpenAudio");
  find(library.QuerySpec, "Mix_QuerySpec");
  find(library.AllocateChannels, "Mix_AllocateChannels");
  find(library.CloseAudio, "Mix_CloseAudio");
  find(library.Quit, "Mix_Quit");
  find(library.LoadWAV_RW, "Mix_LoadWAV_RW");
  find(library.FreeChunk, "Mix_FreeChunk");
  find(library.PlayChannelTimed, "Mix_PlayChannelTimed");
  find(library.HaltChannel, "Mix_HaltChannel");
  find(library.Volume, "Mix_Volume");
  return library;
}

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
  static const MixerLibrary library = Load();
  return library;
}
