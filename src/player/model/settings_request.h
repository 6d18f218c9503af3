// Tells the server of the settings in the player's record. It does not answer.
#pragma once

// Language, music, sound and push.
void SendSettings();
void SendColorBlindness();
