/*
 * Polls SDL's key state, as fresh as the last event pump.
 */
#include "engine/backend/keyboard.h"

#include <SDL.h>

bool IsKeyHeld(const char* key_name) {
  // An unknown name gives scancode 0, still inside the array.
  return SDL_GetKeyboardState(nullptr)[SDL_GetScancodeFromName(key_name)] != 0;
}
