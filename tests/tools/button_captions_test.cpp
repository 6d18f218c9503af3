// The English captions that templates give their buttons read in title case, as a player sees
// them side by side: "Collect All", "Buy a Level", not "Report a problem".

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <string_view>

#include "config/csv.h"
#include "tools/packer/sources.h"

namespace {

// These may stay in lower case inside a caption; every other word starts with a capital.
const std::set<std::string, std::less<>> kSmallWords = {"a",  "an",  "the", "of",  "to", "in",
                                                        "on", "and", "or",  "for", "at", "by"};

bool IsTitleCase(std::string_view caption) {
  std::string text(caption);
  // The tables write a line break as a backslash and an n.
  for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
  // A word broken over two lines by its hyphen is still one word.
  for (size_t at; (at = text.find("-\n")) != std::string::npos;) text.erase(at + 1, 1);
  std::ranges::replace(text, '\n', ' ');
  bool first = true;
  for (const auto part : std::views::split(text, ' ')) {
    const std::string_view word(part.begin(), part.end());
    if (word.empty()) continue;
    const bool lower = word.front() >= 'a' && word.front() <= 'z';
    if (lower && (first || !kSmallWords.contains(word))) return false;
    first = false;
  }
  return true;
}

// The looks that only a button's caption wears.
bool HasCaptionLook(std::string_view styles) {
  for (const auto part : std::views::split(styles, ' ')) {
    const std::string_view style(part.begin(), part.end());
    if (style == "button-text" || style == "compact-text") return true;
  }
  return false;
}

// A button's own key is the one its style writes into its label; a label inside may carry it too.
void CollectCaptionKeys(const Markup& element, std::map<std::string, std::string>& keys) {
  const std::string_view key = element.Get("key");
  const bool caption = element.tag == "GameButton" ||
                       (element.tag == "Label" && HasCaptionLook(element.Get("style")));
  if (caption && !key.empty() && !key.starts_with('$')) keys.emplace(key, element.place);
  for (const Markup& child : element.children) CollectCaptionKeys(child, keys);
}

std::map<std::string, std::string> EnglishTexts() {
  std::map<std::string, std::string> texts;
  for (const SourceFile& file : ListSources(".", "content/text", ".csv")) {
    for (const CsvRow& row : ReadCsvFile(file.path).rows) texts.emplace(row.cells[0], row.cells[1]);
  }
  return texts;
}

TEST(ButtonCaptions, TitleCaseTellsSentenceCaseApart) {
  for (const std::string_view caption : {"Collect All", "Buy a Level", "To the Map", "Let's Go",
                                         "Break-\nthrough", R"(Break-\nthrough)", "Log In", "+5"}) {
    EXPECT_TRUE(IsTitleCase(caption)) << caption;
  }
  for (const std::string_view caption :
       {"Report a problem", "Got it", "the Map", "Attack\nagain"}) {
    EXPECT_FALSE(IsTitleCase(caption)) << caption;
  }
}

TEST(ButtonCaptions, AreInTitleCaseInEnglish) {
  std::map<std::string, std::string> keys;
  for (const std::string folder : {"content/templates", "content/styles"}) {
    for (const SourceFile& file : ListSources(".", folder, ".xml")) {
      CollectCaptionKeys(file.Parse(), keys);
    }
  }
  ASSERT_THAT(keys, testing::Contains(testing::Key("battle_feedback_button")));
  const std::map<std::string, std::string> texts = EnglishTexts();
  for (const auto& [key, place] : keys) {
    const auto text = texts.find(key);
    if (text == texts.end()) continue;  // The packer reports keys without a row.
    EXPECT_TRUE(IsTitleCase(text->second))
        << place << ": " << key << " reads \"" << text->second << "\"";
  }
}

}  // namespace
