// The calls of the sound library, which is loaded when the sound device is first opened instead of
// with the program: it brings a score of libraries of its own, for formats that the game does not
// play, and loading them all before the window could open took some eight milliseconds.
#pragma once

#include <SDL_mixer.h>

#include <string>

#include "engine/base/loaded_library.h"

// clang-format off
#define MIXER_CALLS(X) \
  X(Mix_, OpenAudio) X(Mix_, QuerySpec) X(Mix_, AllocateChannels) X(Mix_, CloseAudio) \
  X(Mix_, Quit) X(Mix_, LoadWAV_RW) X(Mix_, FreeChunk) X(Mix_, PlayChannelTimed) \
  X(Mix_, HaltChannel) X(Mix_, Volume)
// clang-format on

struct MixerLibrary {
  MIXER_CALLS(LIBRARY_CALL)
  // Empty once every call was found.
  std::string problem;

  // Loaded at the first call, on any thread, and kept for the rest of the process, as a library
  // linked with the program would be.
  static const MixerLibrary& Get();
};
