// What a tutorial step lays over the screen leaves the words of the window it points into in sight,
// and what the player taps there and the icons beside its numbers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "tools/driver/driver.h"
#include "tools/driver/target.h"
#include "ui/framework/layer_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace guide_hints {

inline constexpr char kArrow[] = "Window_GuideMask/GuideArrow/Arrow/Image";
inline constexpr char kHintText[] = "Window_GuideMask/GuideText1/Image/Text1";
// A box keeps this far off what it must leave clear.
inline constexpr float kGap = 16;
// A hint stands at most this share of its height from what it names.
inline constexpr float kTouching = 0.5F;
// A hint as wide as the screen but for this much on each side may take more than two lines.
inline constexpr float kWidestMargin = 40;
// The hint's box, which fits its words, and the panel with its button, with their words.
inline constexpr const char* kBoxes[] = {"Window_GuideMask/GuideText1/Image",
                                         "Window_GuideMask/GuideText2"};
inline constexpr const char* kBoxTexts[] = {"Window_GuideMask/GuideText1/Image/Text1",
                                            "Window_GuideMask/GuideText2/Image/Text2"};
// A box that must step aside for a button, a cell or an icon finds its place within this many of
// its heights of what it names.
inline constexpr float kReachPastMarks = 1.5F;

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

// What is drawn beneath `window` and shows around it: the city, and the windows of its layer
// opened before it, such as the list behind a dialog; with `every_screen`, whatever screen shows,
// such as a season map, or the battle's.
inline std::vector<Ref<Node>> Beneath(Node& window, bool every_screen = false) {
  std::vector<Ref<Node>> beneath;
  const Ref<Node> screens = LayerManager::GetLayerContainer(LayerType::ScreenLayer);
  for (const auto& screen : screens->PeekChildren()) {
    const bool city = screen->Name() == "Screen_Home" || screen->Name() == "ScreenContainer";
    if (screen.get() != &window && (city || (every_screen && IsShown(*screen))))
      beneath.emplace_back(*screen);
  }
  if (const Node* layer = window.PeekParent(); layer && layer != screens.Get()) {
    for (const auto& other : layer->PeekChildren()) {
      if (other.get() == &window) break;
      if (IsShown(*other)) beneath.emplace_back(*other);
    }
  }
  return beneath;
}

// Where the pictures of `window` stand that hide what lies beneath them.
inline std::vector<Rect> PanelsOf(Node& window) {
  std::vector<Rect> panels;
  for (const Ref<Image>& image : AllShown<Image>(window)) {
    if (image->Alpha() * ShownAlpha(image->GetNode()) >= 0.9F)
      panels.push_back(UnclippedPart(image->GetNode()));
  }
  return panels;
}

// The labels beneath `window` that stand in sight around it: the city's name plates and level
// badges, the count-downs and bubbles over it, and the words of a list behind a dialog, but none
// that the window's panels hide.
inline std::vector<Ref<Label>> WordsAround(Node& window, bool every_screen = false) {
  const std::vector<Rect> panels = PanelsOf(window);
  std::vector<Ref<Label>> words;
  for (const Ref<Node>& beneath : Beneath(window, every_screen)) {
    for (const Ref<Label>& label : AllShown<Label>(*beneath)) {
      const Rect letters = LettersOf(*label);
      if (std::ranges::none_of(
              panels, [&](const Rect& panel) { return panel.Intersection(letters) == letters; }))
        words.push_back(label);
    }
  }
  return words;
}

// What the player is meant to see and tap in `window`, and beneath it where it shows around the
// window, other than `target` and what holds it: the buttons, among them the cells of a list and
// the nodes of a map, with the badges on them, and the small icons that stand beside words.
inline std::vector<std::pair<std::string, Rect>> MarksAround(Node& window, const Node& target,
                                                             bool every_screen = false) {
  constexpr float kIconSide = 100;
  std::vector<std::pair<std::string, Rect>> marks;
  const auto spare = [&](const Node& node) {
    return &node == &target || node.IsWithin(target) || target.IsWithin(node);
  };
  const auto collect = [&](Node& root, std::vector<std::pair<std::string, Rect>>& marks) {
    // Small things that take taps on an area of their own without being buttons, such as a
    // building's bubble; not the birds that fly across the city.
    constexpr float kBubbleSide = 150;
    root.Walk([&](Node& node) {
      if (spare(node) || !IsShown(node) || ShownAlpha(node) < 0.5F || node.Peek<GameButton>())
        return;
      const bool takes_taps = std::ranges::any_of(node.PeekComponents(), [](const auto& part) {
        const auto* handler = dynamic_cast<const PressHandler*>(part.get());
        return handler && handler->TakesPresses();
      });
      if (!takes_taps || (AllShown<HitArea>(node).empty() && AllShown<RoundHitArea>(node).empty()))
        return;
      std::optional<Rect> drawn;
      for (const Ref<Image>& image : AllShown<Image>(node)) {
        const Rect part = UnclippedPart(image->GetNode());
        drawn = drawn ? Rect{glm::min(drawn->min, part.min), glm::max(drawn->max, part.max)} : part;
      }
      if (drawn && !drawn->IsEmpty() && drawn->Width() <= kBubbleSide &&
          drawn->Height() <= kBubbleSide)
        marks.emplace_back("the tapped " + node.Name(), *drawn);
    });
    for (const Ref<GameButton>& button : AllShown<GameButton>(root)) {
      const Node& node = button->GetNode();
      if (spare(node) || ShownAlpha(node) < 0.5F) continue;
      const Rect part = UnclippedPart(node);
      // A blocker behind a dialog, or a background that goes on, is no button to see.
      if (part.Width() * part.Height() > 0.25F * 1080 * 1080) continue;
      marks.emplace_back("the button " + node.Name(), part);
    }
    for (const Ref<Image>& image : AllShown<Image>(root)) {
      const Node& node = image->GetNode();
      const Node* parent = node.PeekParent();
      if (spare(node) || !parent || image->Alpha() * ShownAlpha(node) < 0.9F) continue;
      const Rect part = UnclippedPart(node);
      if (part.IsEmpty() || part.Width() > kIconSide || part.Height() > kIconSide) continue;
      const bool beside_words = std::ranges::any_of(parent->PeekChildren(), [&](const auto& child) {
        const auto* label = child->template Peek<Label>();
        return child.get() != &node && label && IsShown(*child) && !label->Text().empty();
      });
      if (beside_words) marks.emplace_back("the icon " + node.Name(), part);
    }
  };
  collect(window, marks);
  const std::vector<Rect> panels = PanelsOf(window);
  for (const Ref<Node>& beneath : Beneath(window, every_screen)) {
    std::vector<std::pair<std::string, Rect>> around;
    collect(*beneath, around);
    for (auto& mark : around) {
      if (std::ranges::none_of(panels, [&](const Rect& panel) {
            return panel.Intersection(mark.second) == mark.second;
          }))
        marks.push_back(std::move(mark));
    }
  }
  return marks;
}

// The tabs and switches of `window` that the player taps as they do its buttons, such as a list's
// order, other than `target` and what holds it.
inline std::vector<std::pair<std::string, Rect>> TogglesOf(Node& window, const Node& target) {
  constexpr float kCardArea = 0.25F * 1080 * 1080;
  std::vector<std::pair<std::string, Rect>> toggles;
  for (const Ref<Toggle>& toggle : AllShown<Toggle>(window)) {
    const Node& node = toggle->GetNode();
    if (&node == &target || node.IsWithin(target) || target.IsWithin(node) ||
        ShownAlpha(node) < 0.5F)
      continue;
    const Rect part = UnclippedPart(node);
    if (part.Width() * part.Height() <= kCardArea)
      toggles.emplace_back("the toggle " + node.Name(), part);
  }
  return toggles;
}

// The panel that the target lies on in its window: the largest picture that holds it and hides
// what lies beneath, such as a dialog's framed body. A light laid over the target, such as the rays
// that turn behind a box, holds none of it.
inline std::optional<std::pair<std::string, Rect>> PanelUnder(const Node& target) {
  auto& window = const_cast<Node&>(LayerManager::WindowOf(target));
  std::optional<std::pair<std::string, Rect>> panel;
  for (const Ref<Image>& image : AllShown<Image>(window)) {
    const Node& node = image->GetNode();
    if (&node == &target || !target.IsWithin(node) || image->Alpha() * ShownAlpha(node) < 0.9F)
      continue;
    const Rect part = UnclippedPart(node);
    if (!panel || part.Width() * part.Height() > panel->second.Width() * panel->second.Height())
      panel.emplace(node.Name(), part);
  }
  return panel;
}

// The arrow, in all of its bob, lies on the screen, and wholly on the panel of the target or
// wholly off it: its tip inside and its shaft outside would cut across the panel's frame.
inline void ExpectArrowOnOneSideOfItsPanel(Driver& player, int step, const Node& target,
                                           const Rect& arrow) {
  if (arrow.IsEmpty()) return;
  const Rect screen = player.Find("Window_GuideMask")->CanvasRect();
  EXPECT_EQ(screen.Intersection(arrow), arrow) << "the arrow leaves the screen at step " << step;
  const auto panel = PanelUnder(target);
  if (!panel) return;
  EXPECT_TRUE(panel->second.Intersection(arrow) == arrow || !panel->second.Overlaps(arrow))
      << "the arrow crosses the edge of " << panel->first << " at step " << step;
}

// How far apart two rectangles stand: nothing where they overlap.
inline float GapBetween(const Rect& a, const Rect& b) {
  const Vec2 apart = glm::max(Vec2(0), glm::max(a.min - b.max, b.min - a.max));
  return glm::length(apart);
}

// The panel that the target lies on with the ornaments over its edge, such as the diamonds at a
// dialog's corners, and the part within its frame's line; none for a panel that holds the screen.
struct FramedPanel {
  std::string name;
  Rect whole;
  Rect inside;
  std::vector<Rect> ornaments;
};

inline std::optional<FramedPanel> FramedPanelUnder(Driver& player, const Node& target) {
  constexpr float kFrameLine = 10;
  constexpr float kOrnamentSide = 100;
  const auto panel = PanelUnder(target);
  const Rect screen = player.Find("Window_GuideMask")->CanvasRect();
  if (!panel || panel->second.Intersection(screen) == screen) return std::nullopt;
  FramedPanel framed{panel->first,
                     panel->second,
                     {panel->second.min + Vec2(kFrameLine), panel->second.max - Vec2(kFrameLine)},
                     {}};
  auto& window = const_cast<Node&>(LayerManager::WindowOf(target));
  for (const Rect& picture : PanelsOf(window)) {
    if (picture.Width() > kOrnamentSide || picture.Height() > kOrnamentSide ||
        !picture.Overlaps(panel->second) || panel->second.Intersection(picture) == picture)
      continue;
    framed.ornaments.push_back(picture);
    framed.whole = {glm::min(framed.whole.min, picture.min),
                    glm::max(framed.whole.max, picture.max)};
  }
  return framed;
}

// Every framed panel of `window`, such as a dialog's body, a result's values or a card of a list,
// with the ornaments over its edge: the opaque pictures larger than an icon whose sprite draws a
// frame, but none that holds the screen.
inline std::vector<FramedPanel> FramedPanelsOf(Driver& player, Node& window) {
  constexpr float kFrameLine = 10;
  constexpr float kIconSide = 100;
  const Rect screen = player.Find("Window_GuideMask")->CanvasRect();
  std::vector<FramedPanel> panels;
  std::vector<Rect> small;
  for (const Ref<Image>& image : AllShown<Image>(window)) {
    const Node& node = image->GetNode();
    if (image->Alpha() * ShownAlpha(node) < 0.9F || image->FillAmount() < 1) continue;
    const Rect part = UnclippedPart(node);
    if (part.IsEmpty()) continue;
    if (part.Width() <= kIconSide && part.Height() <= kIconSide) {
      small.push_back(part);
      continue;
    }
    const auto& sprite = image->GetSprite();
    if (image->GetMode() != Image::Mode::kSliced || !sprite || !sprite->HasBorder() ||
        part.Intersection(screen) == screen)
      continue;
    panels.push_back(
        {node.Name(), part, {part.min + Vec2(kFrameLine), part.max - Vec2(kFrameLine)}, {}});
  }
  for (FramedPanel& panel : panels) {
    for (const Rect& picture : small) {
      if (!picture.Overlaps(panel.whole) || panel.whole.Intersection(picture) == picture) continue;
      panel.ornaments.push_back(picture);
      panel.whole = {glm::min(panel.whole.min, picture.min),
                     glm::max(panel.whole.max, picture.max)};
    }
  }
  return panels;
}

// A box stands wholly off the panel of its target and the ornaments over its edge, or within the
// panel's frame clear of them.
inline bool ClearOfTheFrame(const FramedPanel& panel, const Rect& box) {
  if (!panel.whole.Overlaps(box)) return true;
  return panel.inside.Intersection(box) == box &&
         std::ranges::none_of(panel.ornaments, [&](const Rect& o) { return o.Overlaps(box); });
}

inline Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by), rect.max + Vec2(by)}; }

// Whether the screen has a place for a box of `size` that keeps off each of `kept` and leaves each
// of `words` with a step's room on every side; with `near`, within `reach` of it. Beside the
// screen's sides it keeps a step's room too, but it may reach the top or the bottom, as a box does
// into a header's room.
inline bool PlaceLeaving(const Rect& screen, Vec2 size, const std::vector<Rect>& kept,
                         const std::vector<Rect>& words, std::optional<Rect> near = std::nullopt,
                         float reach = 0) {
  constexpr float kStep = 16;
  for (float y = screen.min.y; y + size.y <= screen.max.y; y += kStep) {
    for (float x = screen.min.x + kStep; x + size.x + kStep <= screen.max.x; x += kStep) {
      const Rect place{Vec2(x, y), Vec2(x, y) + size};
      if (near && GapBetween(place, *near) > reach) continue;
      const Rect roomy = Grown(place, kStep);
      if (std::ranges::none_of(kept, [&](const Rect& rect) { return rect.Overlaps(place); }) &&
          std::ranges::none_of(words, [&](const Rect& rect) { return rect.Overlaps(roomy); }))
        return true;
    }
  }
  return false;
}

// The steps that players met with their box far from its target, or over what lay near it: the
// first battle's square, whose box stands beside the board (200001), the summoning gate and the
// common summon (120002, 120003), the feeding of the recruits (320003), the army's team place
// (1051009) and the invitations' notice (1070001). Their box stands beside the target.
constexpr int kBesideTheirTargets[] = {120002, 120003, 200001, 320003, 1051009, 1070001};
// The steps whose box stands farther off, where every place beside its target covers words of the
// window or lies on one of its buttons, and the most of the box's heights that it stands from it:
// the ascension and the break-through beside the hero sheet's skill (360002, 1220001), the
// finished task's claim, whose box keeps off the task's reward cells and the rows' words, in the
// header above (420003), the mail's button, whose box keeps off the bubble of the watchtower
// beside it (1070002), the invite tab in German, whose two lines are wider than the header's room
// beside the mail's title, below the mail's rows (1070003), the army's new hero in a
// full grid (1051010) and the choice pool's heroes, whose box keeps off the button that confirms
// the pick (1200002, 1200005).
constexpr std::pair<int, float> kFarFromTheirTargets[] = {
    {360002, 3.5F},  {420003, 1.0F},  {1051010, 1.5F}, {1070002, 1.0F},
    {1070003, 5.2F}, {1200002, 1.5F}, {1200005, 1.5F}, {1220001, 4.0F}};
// The steps whose box may still lie on a thing to tap in some shapes of the screen, where the
// places off it cover other words in sight or cross a panel's frame: the speed-up beside the
// stronghold's ring, over the watchtower's bubble (220006), the optional offer's first words, over
// its item cells, where the places off them lie only against the screen's top or bottom
// (1080001), and the barracks' conversion, over a building's upgrade arrow (1280001).
constexpr int kHintsOverMarks[] = {220006, 1080001, 1280001};
// The steps whose box, where every place near its target covers words, still keeps off the
// buttons, cells and tabs where a place near it does, and else lies on as few of them as a place
// near does: the mine war's ore, whose box stood on the first team's button (1110003), its search
// for a mine, whose box stood on the fight button (1110004), and its rich mine, whose box stood on
// two mine cells and the list's order (1110005).
constexpr int kOffMarksAmongWords[] = {1110003, 1110004, 1110005};
// The steps whose box covers words, where no place beside its target leaves them all to be read:
// the skill's description above the ascension and break-through buttons (360002, 1220001), the
// mail's title above the invite tab (1070003) and the first mission's title or the bar above it
// (1180001).
constexpr int kHintsOverWords[] = {360002, 1070003, 1180001, 1220001};
// The steps whose arrow still crosses a panel's frame, for want of a clear side: the level-up's
// cost (320006), the finished task's claim, whose arrow also lies on its caption (420003), the
// mail's header over the invite tab (1070003), the mine's time toggle (1120004), the puzzle,
// whose arrow lies on its caption (1210001), and the hero's break-through and talent buttons,
// whose arrow lies across the values and the button's own frame (1220001, 2000052).
constexpr int kArrowsOverFrames[] = {320006, 420003, 1070003, 1120004, 1210001, 1220001, 2000052};
// The steps whose arrow players met on a button beside its target, and which lies on none of the
// buttons, cells or icons of its window or of what shows around it: the portal's, which lay on the
// map button (120002), and the army guide's, which came to it from the side over the map button
// where the row of activities stood above it (1051002).
constexpr int kArrowsOffMarks[] = {120002, 1051002};
// The steps whose box players met across the frame of a card beside its target, apart from its
// arrow: the common summon's, which lay over the edge of the card above it (120003). Their box
// stands within a card's frame or off it, and beside its arrow.
constexpr int kBoxesByTheirArrows[] = {120003};
// Wherever a step's text boxes have to go, they stand on the screen, off the target and the texts
// that it carries, and cover no word of the target's window where the screen has a place that
// leaves them all; the hint's words run over two lines at most. The arrow, swept over its bob as
// `arrow`, points at the target from outside it, stays on the screen, wholly on the target's
// panel or off it, and covers no word of the window or of what shows around it. Without `boxes`,
// only the arrow is looked at. A move on the battle board is read against all of `board`, whose
// cells the boxes leave to be seen as they would the target's own texts.
inline void ExpectWordsInSight(Driver& player, int step, const Node& target, const Rect& arrow,
                               bool boxes = true, const Node* board = nullptr) {
  auto& window = const_cast<Node&>(LayerManager::WindowOf(target));
  std::vector<Ref<Label>> labels = AllShown<Label>(window);
  std::ranges::copy(WordsAround(window), std::back_inserter(labels));
  const Rect pointed_at = target.CanvasRect();
  const bool held_back = std::ranges::count(kArrowsOverFrames, step) > 0;
  const auto expect_clear = [&](const Rect& cover, const std::string& what, bool arrow) {
    for (const Ref<Label>& label : labels) {
      if (label->Text().empty()) continue;
      const Rect letters = LettersOf(*label);
      if (arrow && held_back && label->GetNode().IsWithin(target)) continue;
      EXPECT_FALSE(cover.Overlaps(letters))
          << what << " covers \"" << label->PlainText() << "\" at step " << step;
    }
  };
  const Rect screen = player.Find("Window_GuideMask")->CanvasRect();
  // What the box names: the target and the texts that it carries, or the board that it lies on
  // with all of its cells.
  Rect named = pointed_at;
  if (board) {
    for (const Ref<GameButton>& cell : AllShown<GameButton>(const_cast<Node&>(*board))) {
      const Rect part = UnclippedPart(cell->GetNode());
      named = {glm::min(named.min, part.min), glm::max(named.max, part.max)};
    }
  }
  std::vector<Rect> window_words;
  for (const Ref<Label>& label : AllShown<Label>(window)) {
    if (label->Text().empty()) continue;
    const Rect letters = LettersOf(*label);
    if (label->GetNode().IsWithin(target))
      named = {glm::min(named.min, letters.min), glm::max(named.max, letters.max)};
    window_words.push_back(letters);
  }
  const std::vector<std::pair<std::string, Rect>> marks_around = MarksAround(window, target);
  for (const char* box : kBoxes) {
    if (!boxes || !player.Sees(box)) continue;
    const Rect at = player.Find(box)->CanvasRect();
    // Wherever it has to go, the box stands on the screen, off its target and what it carries.
    EXPECT_EQ(screen.Intersection(at), at) << "the hint leaves the screen at step " << step;
    // Where it stands beside its target, it keeps a margin from the screen's sides.
    if (screen.Intersection(named) != screen) {
      EXPECT_TRUE(at.min.x >= screen.min.x + kGap && at.max.x <= screen.max.x - kGap)
          << "the hint stands nearer than " << kGap << " to the screen's side at step " << step;
    }
    // A step that tells of a whole window that fills the screen leaves no place off it.
    if (screen.Intersection(named) != screen)
      EXPECT_FALSE(at.Overlaps(named)) << "the hint covers its target at step " << step;
    // It covers no word of its target's window where the screen has a place for it that leaves
    // them all, off the target and the arrow, with room to spare.
    std::vector<Rect> kept{Grown(named, kGap)};
    if (!arrow.IsEmpty()) kept.push_back(Grown(arrow, kGap));
    if (PlaceLeaving(screen, at.Size(), kept, window_words)) {
      for (const Rect& letters : window_words)
        EXPECT_FALSE(at.Overlaps(letters)) << "the hint covers a word of its window, where a "
                                              "place leaves them all, at step "
                                           << step;
    }
    // Nor does it lie on a button, a cell or an icon, of its window or of what shows around it,
    // where a place near its target leaves them and the words all.
    std::vector<Rect> marks = window_words;
    for (const Ref<Label>& label : WordsAround(window)) marks.push_back(LettersOf(*label));
    for (const auto& [name, mark] : marks_around) marks.push_back(mark);
    if (std::ranges::count(kHintsOverMarks, step) == 0 &&
        PlaceLeaving(screen, at.Size(), kept, marks, named, kReachPastMarks * at.Height())) {
      for (const auto& [name, mark] : marks_around)
        EXPECT_FALSE(at.Overlaps(mark)) << "the hint covers " << name << ", where a place near "
                                        << "its target leaves them all, at step " << step;
    } else if (std::ranges::count(kOffMarksAmongWords, step) > 0) {
      // Where it must lie on words, it lies on no button where a place near its target does.
      std::vector<std::pair<std::string, Rect>> buttons;
      // A tab counts once, with the buttons that it holds, such as the catcher of taps on a locked
      // one.
      const std::vector<std::pair<std::string, Rect>> toggles = TogglesOf(window, target);
      std::ranges::copy_if(marks_around, std::back_inserter(buttons), [&](const auto& mark) {
        return mark.first.starts_with("the button ") &&
               std::ranges::none_of(toggles, [&](const auto& toggle) {
                 return toggle.second.Intersection(mark.second) == mark.second;
               });
      });
      std::ranges::copy(toggles, std::back_inserter(buttons));
      std::vector<Rect> off_buttons = kept;
      for (const auto& [name, button] : buttons) off_buttons.push_back(button);
      // The walk over the screen goes in steps of its own, so it reaches a step farther.
      constexpr float kWalkStep = 16;
      const float reach = kReachPastMarks * at.Height() + kWalkStep;
      if (PlaceLeaving(screen, at.Size(), off_buttons, {}, named, reach)) {
        for (const auto& [name, button] : buttons)
          EXPECT_FALSE(at.Overlaps(button)) << "the hint covers " << name << ", where a place near "
                                            << "its target lies on no button, at step " << step;
      } else {
        // Where every place near lies on one, it lies on as few as a place near does.
        const auto on = [&](const Rect& place) {
          return std::ranges::count_if(
              buttons, [&](const auto& button) { return button.second.Overlaps(place); });
        };
        std::optional<std::ptrdiff_t> fewest;
        for (float y = screen.min.y; y + at.Height() <= screen.max.y; y += kWalkStep) {
          for (float x = screen.min.x + kGap; x + at.Width() + kGap <= screen.max.x;
               x += kWalkStep) {
            const Rect place{Vec2(x, y), Vec2(x, y) + at.Size()};
            if (GapBetween(place, named) > reach ||
                std::ranges::any_of(kept, [&](const Rect& rect) { return rect.Overlaps(place); }))
              continue;
            if (!fewest || on(place) < *fewest) fewest = on(place);
          }
        }
        if (fewest) {
          EXPECT_LE(on(at), *fewest)
              << "the hint lies on " << on(at) << " buttons, where a place "
              << "near its target lies on " << *fewest << ", at step " << step;
        }
      }
    }
    if (std::ranges::count(kBoxesByTheirArrows, step) > 0) {
      for (const FramedPanel& panel : FramedPanelsOf(player, window))
        EXPECT_TRUE(ClearOfTheFrame(panel, at))
            << "the hint lies across the frame of " << panel.name << " at step " << step;
      if (!arrow.IsEmpty()) {
        EXPECT_LE(GapBetween(at, arrow), at.Height())
            << "the hint stands " << GapBetween(at, arrow) << " from its arrow at step " << step;
      }
    }
    // The steps that players met with their box far off stand beside their target, at touching
    // distance: within half the box's height of the target and the texts that it carries.
    // Those that must stand farther off stand no farther than their table says.
    float most = std::numeric_limits<float>::infinity();
    if (std::ranges::count(kBesideTheirTargets, step) > 0) most = kTouching;
    for (const auto& [far, heights] : kFarFromTheirTargets) {
      if (far == step) most = heights;
    }
    EXPECT_LE(GapBetween(at, named), most * at.Height())
        << "the hint stands " << GapBetween(at, named) << " from what it names, "
        << GapBetween(at, named) / at.Height() << " of its heights, at step " << step;
  }
  // The hint's words run over two lines at most, where the screen is wide enough for that.
  if (boxes && player.Sees(kHintText)) {
    const Ref<Label> hint = player.Find<Label>(kHintText);
    const Rect box = player.Find(kBoxes[0])->CanvasRect();
    if (box.Width() < screen.Width() - 2 * kWidestMargin) {
      EXPECT_LE(hint->Shown().lines.size(), 2U)
          << "the hint breaks into " << hint->Shown().lines.size() << " lines at step " << step;
    }
  }
  // Every box reads in the one size of type: none shrinks its words to fit a narrow place.
  for (const char* text : kBoxTexts) {
    if (boxes && player.Sees(text)) {
      EXPECT_GE(player.Find<Label>(text)->Shown().scale, 1.0F)
          << "the words of " << text << " shrink at step " << step;
    }
  }
  if (!arrow.IsEmpty()) {
    expect_clear(arrow, "the arrow", true);
    if (std::ranges::count(kArrowsOffMarks, step) > 0) {
      for (const auto& [name, mark] : marks_around)
        EXPECT_FALSE(arrow.Overlaps(mark)) << "the arrow covers " << name << " at step " << step;
    }
    // It stands outside its target, which the frame shows, and points at it: where it stands
    // now, as the sweep takes in where it stood before the words beneath moved it.
    const Rect inside{pointed_at.min + Vec2(2), pointed_at.max - Vec2(2)};
    EXPECT_FALSE(player.Find(kArrow)->CanvasRect().Overlaps(inside))
        << "the arrow lies on its target at step " << step;
    ExpectArrowOnOneSideOfItsPanel(player, step, target, arrow);
  }
}

// The frame round the target cuts through none of the badges that the target wears over its edge,
// such as a stage's boss skull at its corner: it takes each in or stays clear of it.
inline void ExpectFrameRoundItsBadges(Driver& player, int step, const Node& target) {
  constexpr char kFrame[] = "Window_GuideMask/MaskTarget/BlackM";
  constexpr float kFrameLine = 10;
  constexpr float kBadgeSide = 100;
  if (!player.Sees(kFrame) || !target.PeekParent()) return;
  const Rect frame = player.Find(kFrame)->CanvasRect();
  const Rect inside{frame.min + Vec2(kFrameLine), frame.max - Vec2(kFrameLine)};
  const Rect bounds = target.CanvasRect();
  auto& holder = const_cast<Node&>(*target.PeekParent());
  for (const Ref<Image>& image : AllShown<Image>(holder)) {
    const Node& node = image->GetNode();
    const Rect badge = UnclippedPart(node);
    if (badge.IsEmpty() || badge.Width() > kBadgeSide || badge.Height() > kBadgeSide) continue;
    if (ShownAlpha(node) < 0.5F || !badge.Overlaps(bounds) || bounds.Intersection(badge) == badge)
      continue;
    EXPECT_TRUE(inside.Intersection(badge) == badge || !frame.Overlaps(badge))
        << "the frame cuts through " << node.Name() << " at step " << step;
  }
}

// A card that a step points at in a vertical list is in view whole, and the list has moved no
// further than that asks: a card after it is in view whole only where the list is at its start,
// and a card before it is cut by the view's start only where the list is at its end.
inline void ExpectShownWholeInList(Driver& player, const std::string& list, const Ref<Node>& card,
                                   int step) {
  const Ref<VirtualList> rows = player.Find<VirtualList>(list);
  const Rect view = rows->Viewport()->CanvasRect();
  const auto whole = [&](const Node& node) {
    const Rect rect = node.CanvasRect();
    return view.Intersection(rect) == rect;
  };
  ASSERT_TRUE(card) << step;
  EXPECT_TRUE(whole(*card)) << "the card pointed at is cut at step " << step;
  const std::vector<VirtualList::Row>& shown = rows->Rows();
  const auto pointed = std::ranges::find(shown, card, &VirtualList::Row::node);
  ASSERT_NE(pointed, shown.end()) << step;
  constexpr float kNear = 0.5F;
  const bool at_start =
      shown.front().index == 0 && shown.front().node->CanvasRect().max.y <= view.max.y + kNear;
  const bool at_end = shown.back().index == rows->Count() - 1 &&
                      shown.back().node->CanvasRect().min.y >= view.min.y - kNear;
  for (auto row = shown.begin(); row != shown.end(); ++row) {
    if (row < pointed && !at_end && row->node->CanvasRect().Overlaps(view)) {
      EXPECT_TRUE(whole(*row->node)) << "row " << row->index << " is cut at step " << step;
    }
    if (row > pointed && !at_start) {
      EXPECT_FALSE(whole(*row->node))
          << "row " << row->index << " is shown though the list need not go so far, at step "
          << step;
    }
  }
}

}  // namespace guide_hints
