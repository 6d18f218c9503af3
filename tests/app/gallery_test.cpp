#include "tools/gallery/gallery.h"

#include <gmock/gmock.h>

#include "app/features.h"
#include "engine/base/strings.h"
#include "tools/gallery/exhibit.h"
#include "ui/framework/window_registry.h"

void PrintTo(const GalleryEntry& entry, std::ostream* out) { *out << entry.name; }

namespace {

using GalleryShows = testing::TestWithParam<GalleryEntry>;

TEST_P(GalleryShows, Entry) { EXPECT_THAT(Exhibit(GetParam(), {}, "en"), testing::IsEmpty()); }

// German words are longer, and test the layouts.
TEST_P(GalleryShows, InGerman) { EXPECT_THAT(Exhibit(GetParam(), {}, "de"), testing::IsEmpty()); }

INSTANTIATE_TEST_SUITE_P(, GalleryShows, testing::ValuesIn(Gallery::Complete().Entries()),
                         [](const auto& info) { return ReplaceAll(info.param.name, "-", "_"); });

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
