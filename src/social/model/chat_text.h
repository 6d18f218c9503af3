// How a chat line is made ready to send, shown, and limited.
#pragma once

#include <string>
#include <string_view>

struct ChatText {
  // A typed line as it is sent: each run of line breaks as one "<br>", each run of blanks as one
  // blank, emoji codes as sprites, trimmed, with sensitive words masked when the server asks for
  // it, and without size, scale and style tags. A lone line break gives an empty line.
  static std::string RegexContent(std::string_view text);
  // What the player typed, normalised as above, with the mark-up that they typed escaped: only
  // its line breaks and emoji become mark-up, in the input and wherever the line is shown.
  static std::string FromInput(std::string_view typed);
  // Such a line back as the player edits it: emoji as their codes, line breaks as such.
  static std::string ForInput(std::string_view line);
  // A "<br>" that a player typed, escaped before the text is normalised: it is no line break.
  static std::string EscapeTypedBreaks(std::string_view typed);
  // A normalised text that a player wrote, for a rich label with the emoji sprites: its line
  // breaks and emoji stay, any other mark-up reads as written.
  static std::string ShownAsWritten(std::string_view normalised);
  // The emoji sprites of a line back as the codes that the player typed.
  static std::string UnRegexSprite(std::string_view text);
  // The characters of a line as the player edits it, which the chat's limit counts: an emoji as
  // its code, a line break as one, an angle bracket as one.
  static int TypedLength(std::string_view line);
  // A line that another player wrote, for a rich label: the line breaks and the emoji of the
  // table that the chat put in stay, and any other mark-up is shown as the characters that were
  // written.
  static std::string ForDisplay(std::string_view content);
  // Masks sensitive words when the server switch asks for it.
  static std::string MaskWhenAsked(std::string_view text);
};

// What the daily limit of low-level players says about one more line.
struct ChatLimit {
  enum class Verdict { kAllowed, kMuted, kUsedUp };

  Verdict verdict = Verdict::kAllowed;
  int count_after = 0;  // The lines sent today, this one included, while the limit applies.
  int lines_left = -1;  // Shown as a warning when 0 or more.
};

struct ChatLimitRules {
  int mute_up_to = 0;     // Levels that cannot speak.
  int limit_up_to = 0;    // Levels with a daily limit; above it there is none.
  int lines_per_day = 0;  // For those levels.
  int warn_from = 0;      // Lines left from which a warning shows.

  static ChatLimitRules FromConstants();
  ChatLimit Judge(int level, int sent_today) const;
};

// Applies the limit for the player in the world room; false when the line must not go out. The
// count is kept on the device, by day in UTC.
bool ChatAstrict();
