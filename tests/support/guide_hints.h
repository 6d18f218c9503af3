// What a tutorial step lays over the screen leaves the words of the window it points into in sight.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "tools/driver/driver.h"
#include "tools/driver/target.h"
#include "ui/framework/layer_manager.h"

namespace guide_hints {

inline constexpr char kArrow[] = "Window_GuideMask/GuideArrow/Arrow/Image";
// The hint's box, which fits its words, and the panel with its button.
inline constexpr const char* kBoxes[] = {"Window_GuideMask/GuideText1/Image",
                                         "Window_GuideMask/GuideText2"};

// Where a label's letters stand on the canvas, inside what its clips leave of it: a title over a
// whole bar holds only its middle.
inline Rect LettersOf(const Label& label) {
  const Node& node = label.GetNode();
  const TextLayout& layout = label.Shown();
  const PlacedText placed{layout, node.LocalRect(), label.Alignment()};
  Rect letters{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const TextLine& line : layout.lines) {
    const Vec2 corner = placed.CornerOf(line);
    letters.min = glm::min(letters.min, Vec2(corner.x, corner.y - line.Height()));
    letters.max = glm::max(letters.max, Vec2(corner.x + line.width, corner.y));
  }
  letters = node.ToCanvas().Apply(letters);
  const Rect shown = UnclippedPart(node);
  return {glm::max(shown.min, letters.min), glm::min(shown.max, letters.max)};
}

// All that the arrow passes over in one bob; nothing when no arrow shows.
inline Rect ArrowSweep(Driver& player) {
  if (!player.Sees(kArrow)) return {};
  const Ref<Node> arrow = player.Find(kArrow);
  Rect swept = arrow->CanvasRect();
  for (int i = 0; i < 9; ++i) {
    player.Wait(0.1);
    const Rect now = arrow->CanvasRect();
    swept = {glm::min(swept.min, now.min), glm::max(swept.max, now.max)};
  }
  return swept;
}

// The labels of the city that stand in sight around `window`: its name plates and level badges,
// and the count-downs and bubbles over it, but none that the window's panels hide.
inline std::vector<Ref<Label>> CityWordsAround(Node& window) {
  const Ref<Node> screens = LayerManager::GetLayerContainer(LayerType::ScreenLayer);
  std::vector<Rect> panels;
  for (const Ref<Image>& image : AllShown<Image>(window)) {
    if (image->Alpha() * ShownAlpha(image->GetNode()) >= 0.9F)
      panels.push_back(UnclippedPart(image->GetNode()));
  }
  std::vector<Ref<Label>> words;
  for (const char* part : {"Screen_Home", "ScreenContainer"}) {
    const Ref<Node> city = screens->FindPath(part);
    if (!city || city.Get() == &window) continue;
    for (const Ref<Label>& label : AllShown<Label>(*city)) {
      const Rect letters = LettersOf(*label);
      if (std::ranges::none_of(
              panels, [&](const Rect& panel) { return panel.Intersection(letters) == letters; }))
        words.push_back(label);
    }
  }
  return words;
}

// The step's text boxes leave every word of the window that `target` lies in to be read, its top
// bar and its bottom band as much as its middle, and so the words of the city where it shows
// around the window; so does the arrow, swept over its bob as `arrow`, which points at the target
// from the edge of its box and of the words that it carries beyond it, such as a round button's
// caption below it. Without `boxes`, only the arrow is looked at.
inline void ExpectWordsInSight(Driver& player, int step, const Node& target, const Rect& arrow,
                               bool boxes = true) {
  auto& window = const_cast<Node&>(LayerManager::WindowOf(target));
  std::vector<Ref<Label>> labels = AllShown<Label>(window);
  std::ranges::copy(CityWordsAround(window), std::back_inserter(labels));
  const Rect pointed_at = target.CanvasRect();
  const auto expect_clear = [&](const Rect& cover, const std::string& what, bool arrow) {
    for (const Ref<Label>& label : labels) {
      if (label->Text().empty()) continue;
      const Rect letters = LettersOf(*label);
      if (arrow && label->GetNode().IsWithin(target) && pointed_at.Intersection(letters) == letters)
        continue;
      EXPECT_FALSE(cover.Overlaps(letters))
          << what << " covers \"" << label->PlainText() << "\" at step " << step;
    }
  };
  for (const char* box : kBoxes) {
    if (boxes && player.Sees(box)) expect_clear(player.Find(box)->CanvasRect(), "the hint", false);
  }
  if (!arrow.IsEmpty()) expect_clear(arrow, "the arrow", true);
}

}  // namespace guide_hints
