// A waiting mark that stands still reads as a game that hangs: every picture of the spinner that a
// template shows turns, by the spin look or by an animation of its own.

#include <gmock/gmock.h>

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "tools/packer/sources.h"

namespace {

bool Turns(const Markup& image) {
  for (const auto part : std::views::split(image.Get("style"), ' ')) {
    if (std::string_view(part.begin(), part.end()) == "spin") return true;
  }
  return std::ranges::any_of(image.children, [](const Markup& child) {
    return child.tag == "AnimationClip" &&
           child.Get("tracks").find("rotation") != std::string::npos;
  });
}

void CollectStillSpinners(const Markup& element, std::vector<std::string>& still, int& seen) {
  if (element.tag == "Image" && element.Get("sprite") == "spinner") {
    ++seen;
    if (!Turns(element)) still.push_back(element.place);
  }
  for (const Markup& child : element.children) CollectStillSpinners(child, still, seen);
}

TEST(WaitingMarks, EverySpinnerTurns) {
  std::vector<std::string> still;
  int seen = 0;
  for (const std::string folder : {"content/templates", "content/styles"}) {
    for (const SourceFile& file : ListSources(".", folder, ".xml")) {
      CollectStillSpinners(file.Parse(), still, seen);
    }
  }
  EXPECT_GT(seen, 5);
  EXPECT_THAT(still, testing::IsEmpty());
}

}  // namespace
