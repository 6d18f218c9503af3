// The player's level-up that waited for a campaign window to close.
#pragma once

// Shows the level-up window when one is pending, and clears the flag. True when it did.
bool ShowPendingLevelUp();
