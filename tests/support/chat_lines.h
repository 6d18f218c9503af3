// A line written in the chat window, as a player writes it.
#pragma once

#include <string>

#include "tools/driver/driver.h"

// Writes `text` and an emoji after it in the open chat room, and sends the line.
inline void SendALineWithAnEmoji(Driver& player, const std::string& text) {
  player.Type("bottom/inputField", text);
  player.Click("bottom/emoji");
  player.Click("Slot1");
  player.Click("TipsPostEvent");
  player.Click("bottom/gameButton_Send");
  player.Settle();
}
