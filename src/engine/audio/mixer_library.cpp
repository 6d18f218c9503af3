/*
 * Fills one shared table of sound calls at run time.
 */
#include "engine/audio/mixer_library.h"

namespace {

constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
  // Threads that call meanwhile wait for this initialisation to end.
  static const MixerLibrary library = LoadLibraryCalls<MixerLibrary>(
      kLibrary, [](LoadedLibrary& library, MixerLibrary& calls) { MIXER_CALLS(FIND_LIBRARY_CALL) });
  return library;
}
