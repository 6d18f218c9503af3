// Makes the player's windows, cells and tips known to the framework.
#pragma once

void RegisterPlayerUi();
