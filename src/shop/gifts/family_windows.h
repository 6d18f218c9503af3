// The gift offer windows whose rewards, stock or look are their own, family by family. Each
// registers its windows and cells.
#pragma once

namespace gift_windows {

void RegisterTrainingWindows();
void RegisterSingleOfferWindows();
void RegisterAllianceWindow();
void RegisterFestivalWindows();
void RegisterPubWindow();
void RegisterShowcaseWindows();
void RegisterGiftTypeWindows();

}  // namespace gift_windows
