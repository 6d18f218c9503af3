// The player's record, the server clock, login and the account's windows.
#pragma once

void RegisterPlayer();
