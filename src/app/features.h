// The list of everything the client is made of.
#pragma once

// Registers every component, window and handler. It starts nothing, so tools may call it too.
void RegisterFeatures();
