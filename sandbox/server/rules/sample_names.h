// The names of the sample alliances and of the stand-ins whose names are words, in each language
// of the sample content. A world names them in the language that it speaks, everywhere alike.
#pragma once

#include "sandbox/server/rules/language.h"

namespace sandbox {

inline constexpr SampleText kSilverRavens{"Silver Ravens", "Silberraben"};
inline constexpr SampleText kIronWolves{"Iron Wolves", "Eisenwölfe"};
inline constexpr SampleText kGoldenGriffins{"Golden Griffins", "Goldene Greifen"};
// The alliance that the war matches the player's with.
inline constexpr SampleText kAshenCrows{"Ashen Crows", "Aschenkrähen"};
// The alliance of the mine war's rivals.
inline constexpr SampleText kIronVale{"Iron Vale", "Stahltal"};
// Players' by-names are words too; a name without a meaning ("Rowena") stays as it is.
inline constexpr SampleText kEdricTheBold{"Edric the Bold", "Edric der Kühne"};
inline constexpr SampleText kAldricStormbane{"Aldric Stormbane", "Aldric Sturmfluch"};
inline constexpr SampleText kBrynIronsong{"Bryn Ironsong", "Bryn Eisensang"};
inline constexpr SampleText kOswinTheTall{"Oswin the Tall and Broad", "Oswin der Lange und Breite"};

inline constexpr SampleText kStandInByNames[] = {kEdricTheBold, kAldricStormbane, kBrynIronsong,
                                                 kOswinTheTall};

inline constexpr SampleText kSampleNames[] = {kSilverRavens,    kIronWolves,   kGoldenGriffins,
                                              kAshenCrows,      kIronVale,     kEdricTheBold,
                                              kAldricStormbane, kBrynIronsong, kOswinTheTall};

}  // namespace sandbox
