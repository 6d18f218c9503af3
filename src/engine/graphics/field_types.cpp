/*
 * Overloads that turn template text into insets, an alignment or a material, each giving false for
 * text that it cannot read. On failure insets and alignments keep their old value, while a
 * material becomes null.
 */
#include "engine/graphics/field_types.h"

#include <algorithm>
#include <array>

#include "engine/scene/fields.h"

namespace {

// The position of a name is cast to Align, so the order must match that enum.
constexpr std::array<std::string_view, 9> kAlignNames = {"top-left",    "top",    "top-right",
                                                         "left",        "center", "right",
                                                         "bottom-left", "bottom", "bottom-right"};

}  // namespace

bool ParseField(std::string_view text, Insets& value) {
  const std::string spaced = ReplaceAll(text, ",", " ");
  std::vector<float> numbers;
  for (const std::string_view piece : Split(spaced, ' ')) {
    if (!piece.empty() && !ParseField(piece, numbers.emplace_back())) return false;
  }
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) return false;
  // The remainder repeats short lists: "8 4" gives 8, 4, 8, 4, and a single number fills all four.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
  return true;
}

bool ParseField(std::string_view text, Align& value) {
  const auto name = std::ranges::find(kAlignNames, text);
  if (name == kAlignNames.end()) return false;
  value = static_cast<Align>(name - kAlignNames.begin());
  return true;
}

bool ParseField(std::string_view text, std::shared_ptr<Material>& value) {
  value = Material::Create(text);
  return value != nullptr;
}
