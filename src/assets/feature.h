// Connects the asset system to the rest of the client.
#pragma once

// Call once at start-up, before any template or sound is loaded.
void RegisterAssets();
