/*
 * Gives each star of a rating its full or empty sprite. New stars are made from the row's first
 * child, so the row needs at least one.
 */
#include "ui/widgets/badges/star_row.h"

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "util/engine_util.h"

namespace {

// Counts come from the server, and each star is a node.
constexpr int kMostStars = 20;

}  // namespace

void StarRow::SetStars(int count, int total) {
  Node& row = GetNode();
  // A count of 3 with a total of 5 shows three full stars and two empty ones.
  const int shown = std::clamp(std::max(count, total), 0, kMostStars);
  for (int i = 0; i < shown; ++i) {
    const Ref<Image> star = EngineUtil::CreateItemByIndex<Image>(row, i, row.ChildAt(0));
    star->SetSprite(i < count ? full_ : empty_);
  }
  EngineUtil::ActiveChildren(row, false, shown);
}

void StarRow::Describe(Fields& fields) {
  fields("full", full_);
  fields("empty", empty_);
}
