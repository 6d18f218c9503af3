#pragma once

// Connects the script layer to the network and the interface. It is started by ReadHotFix.
void RegisterHotUpdate();
