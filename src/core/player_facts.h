// What the foundation asks about the current player. The player feature fills in the answers when
// it registers; the defaults are those of nobody being signed in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/base/clock.h"

struct PlayerFacts final : SimpleSingleton<PlayerFacts> {
  std::function<int64_t()> id = [] { return 0; };
  std::function<int()> level = [] { return 0; };
  // The gems that the player has.
  std::function<int64_t()> gem = [] { return 0; };
  // When the account was made, in epoch milliseconds.
  std::function<int64_t()> create_time = [] { return 0; };
  // The server's clock, in Unix seconds.
  std::function<int64_t()> server_timestamp = [] { return Clock::UnixMillis() / 1000; };

  std::function<bool()> music_setting = [] { return true; };
  std::function<bool()> sound_setting = [] { return true; };

  // A column of the text table ("German"), or nothing while none has been chosen.
  std::function<std::optional<std::string>()> language_setting = [] { return std::nullopt; };
  // Chooses the language by its server id ("de").
  std::function<void(const std::string&)> set_language_setting = [](const std::string&) {};
};
