#include "tools/gallery/gallery.h"

#include <gmock/gmock.h>

#include <optional>

#include "app/features.h"
#include "engine/base/strings.h"
#include "tests/support/gallery_entry.h"
#include "tests/support/log_check.h"
#include "tools/gallery/exhibit.h"
#include "ui/framework/window_registry.h"

void PrintTo(const GalleryEntry& entry, std::ostream* out) { *out << entry.name; }
void PrintTo(const WindowPixels& window, std::ostream* out) {
  *out << window.width << 'x' << window.height;
}

namespace {

using GalleryShows = testing::TestWithParam<GalleryEntry>;

// The error lines that an entry allows are expected of its showing, as the gallery takes them.
std::vector<std::string> Shown(const GalleryEntry& entry, const std::string& language,
                               std::optional<WindowPixels> window = {}) {
  for (const std::string& text : entry.allowed) AllowErrors(text);
  return Exhibit(entry, {}, language, window);
}

TEST_P(GalleryShows, Entry) { EXPECT_THAT(Shown(GetParam(), "en"), testing::IsEmpty()); }

// German words are longer, and test the layouts.
TEST_P(GalleryShows, InGerman) { EXPECT_THAT(Shown(GetParam(), "de"), testing::IsEmpty()); }

INSTANTIATE_TEST_SUITE_P(, GalleryShows, testing::ValuesIn(Gallery::Complete().Entries()),
                         [](const auto& info) { return ReplaceAll(info.param.name, "-", "_"); });

// The canvas takes the window's shape at start-up. What a player meets first is laid out by its
// anchors at the widest shape and at the tallest that the desktop follows, in the longer language;
// so is a list placed from the top edge under panels that stay in the middle (7101), and a tip
// opened from a button at the screen's edge (2107).
using GalleryInShape = testing::TestWithParam<std::tuple<std::string_view, WindowPixels>>;

TEST_P(GalleryInShape, InGerman) {
  const auto [name, window] = GetParam();
  const std::optional<GalleryEntry> entry = FindEntry(name);
  ASSERT_TRUE(entry) << name;
  EXPECT_THAT(Shown(*entry, "de", window), testing::IsEmpty());
}

std::string ShapeTestName(const testing::TestParamInfo<GalleryInShape::ParamType>& info) {
  const auto& [name, window] = info.param;
  return fmt::format("{}_{}x{}", ReplaceAll(name, "-", "_"), window.width, window.height);
}

INSTANTIATE_TEST_SUITE_P(
    , GalleryInShape,
    testing::Combine(testing::Values("screen-3", "1202", "screen-4", "2301", "2501", "1204", "1207",
                                     "7101-chosen", "2107-rate-tip"),
                     testing::Values(WindowPixels{720, 960}, WindowPixels{540, 1042})),
    ShapeTestName);

TEST(Gallery, HasAnEntryForEveryWindowAndScreen) {
  RegisterFeatures();
  const Gallery gallery = Gallery::Complete();
  const auto has = [&](GalleryEntry::Kind kind, int id) {
    return std::ranges::any_of(gallery.Entries(),
                               [&](const auto& it) { return it.kind == kind && it.id == id; });
  };
  for (const int id : BoundWindows()) {
    EXPECT_TRUE(has(GalleryEntry::Kind::kWindow, id)) << "window " << id;
  }
  for (const int id : BoundScreens()) {
    EXPECT_TRUE(has(GalleryEntry::Kind::kScreen, id)) << "screen " << id;
  }
}

}  // namespace
