// The calls of the sound library, which is loaded when the sound device is first opened instead of
// with the program: it brings a score of libraries of its own, for formats that the game does not
// play, and loading them all before the window could open took some eight milliseconds.
#pragma once

#include <SDL_mixer.h>

#include <string>

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  // Empty once every call was found.
  std::string problem;

  // Loaded at the first call, on any thread, and kept for the rest of the process, as a library
  // linked with the program would be.
  static const MixerLibrary& Get();
};
