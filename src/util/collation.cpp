#include "util/collation.h"

#include "util/utf16.h"

namespace {

constexpr char16_t kFirstAccented = u'À';
constexpr std::u16string_view kBaseLetters =
    u"aaaaaaaceeeeiiiidnooooo×ouuuuyþsaaaaaaaceeeeiiiidnooooo÷ouuuuyþy";

char16_t Fold(char16_t unit) {
  if (unit >= u'A' && unit <= u'Z') return unit - u'A' + u'a';
  if (unit >= u'А' && unit <= u'Я') return unit - u'А' + u'а';  // Cyrillic.
  const size_t accented = unit - kFirstAccented;
  return accented < kBaseLetters.size() ? kBaseLetters[accented] : unit;
}

}  // namespace

std::string CollationKey(std::string_view text) {
  std::string key;
  for (const char16_t unit : ToUtf16(text)) {
    const char16_t folded = Fold(unit);
    key += static_cast<char>(folded >> 8);
    key += static_cast<char>(folded);
  }
  key.append(2, '\0');  // Puts a text before those that continue it.
  key += text;
  return key;
}
