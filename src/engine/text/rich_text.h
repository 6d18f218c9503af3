// Turns UTF-8 with mark-up into styled characters.
//
// Tags: <b>, <i>, <u>, <color=#RGB[A]|#RRGGBB[AA]|name>, <size=40|+4|-4|80%>, <br>, and
// <sprite=INDEX> or <sprite name="NAME">. A few others that texts carry (style, font, scale, link,
// align) are dropped; anything else between angle brackets is ordinary text. A "<" followed by a
// zero-width space is a "<" that starts no tag, and the space is left out.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

struct Sprite;

struct TextStyle {
  float Size(float font_size) const;

  std::optional<Color> color;
  float size_factor = 1;
  float size_offset = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct StyledChar {
  char32_t code = 0;
  size_t offset = 0;  // Of its first byte in the source text.
  TextStyle style;
  const Sprite* sprite = nullptr;
};

// Invalid UTF-8 becomes replacement marks in both.
std::vector<StyledChar> ParsePlainText(std::string_view text, const TextStyle& style);
// Text from outside (a player's or an alliance's name, a line of chat), made ready to be put into
// mark-up: it is drawn as it was written, whatever tags it holds.
std::string EscapeMarkup(std::string_view text);
// The same for a text into which the program itself put a few tags (an emoji picked from a
// panel, a line break): those tags, exactly as listed, stay mark-up. A "<" that its sender
// escaped already stays escaped, once.
std::string EscapeMarkupExcept(std::string_view text, std::span<const std::string> kept);
std::vector<StyledChar> ParseRichText(std::string_view text, const TextStyle& style,
                                      std::span<const std::shared_ptr<Sprite>> sprites = {});
