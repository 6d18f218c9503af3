// Plays a sound recipe: voices of notes, each with a waveform and a decay.
#pragma once

#include <string>

#include "engine/template/markup.h"

// The bytes of a mono Ogg Vorbis file. Throws ContentError.
std::string SynthesizeSound(const Markup& recipe);
