// The language that an account, and the stand-ins who write to it, speak.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sandbox {

class Player;
class World;

// Raised when a player chooses another language, and when the language that the stand-ins write
// changes.
inline constexpr std::string_view kLanguageChosen = "language chosen";
inline constexpr std::string_view kLanguageSpoken = "language spoken";

// As the servers name languages: "en", "de".
std::string AccountLanguage(Player& player);
// The language of a new account: the world's, or else the one its client asks for.
std::string NewAccountLanguage(const World& world, std::string_view asked);
// The stand-ins write in the language of the player who last logged in or chose one.
void SpeakAsThePlayer(Player& player);

// A text that a stand-in writes, in each language of the sample content.
struct SampleText {
  const char* english;
  const char* german;
};

const char* Written(std::string_view language, const SampleText& text);
// The text in `language`, when it is one of `texts` in any language; otherwise as it is, since a
// player wrote it.
std::string Retold(std::string_view language, std::string_view text,
                   std::span<const SampleText> texts);

}  // namespace sandbox
