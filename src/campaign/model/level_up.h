// The player's level-up that waited for a campaign window to close.
#pragma once

// When one is pending, shows the level-up window once the player has rested, so that it does not
// come up under a tap that follows the closing, and clears the flag then. True when one is pending.
bool ShowPendingLevelUp();
