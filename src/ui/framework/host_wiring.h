#pragma once

// Lets the network layer and the update flow, which lie below, raise tips, dialogs and windows.
void WireUiToLowerLayers();
