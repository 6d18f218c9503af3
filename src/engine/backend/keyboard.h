// The keyboard as it is right now, for debug tools. The game's own keys arrive through Input.
#pragma once

// By the name on the key: "Left Shift", "Escape", "Keypad 5", "Keypad .".
bool IsKeyHeld(const char* key_name);
