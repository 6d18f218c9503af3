#include "guide/ui/guide_mask_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/asset_resource_manager.h"
#include "config/game_config.h"
#include "core/language_manager.h"
#include "core/log_collector.h"
#include "core/log_util.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "guide/model/guide_manager.h"
#include "home/ui/scene/face_give_way.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/hollow_out_mask.h"

namespace {

constexpr float kDarkAlpha = 0.6F;
constexpr float kLightAlpha = 0.02F;  // Nearly clear, but it still catches taps.
constexpr Vec2 kParked{1000, 0};
constexpr float kTextGap = 16;     // Between a text and what it must leave clear.
constexpr float kFrameMargin = 8;  // Between the hole and its frame.
// The frame draws its line within its outer this many units; a text that it goes round stands this
// much farther in, clear of the line.
constexpr float kFrameLine = 10;
constexpr float kFrameTextGap = 4;
// The turns from the step's side to the others that the arrow may come from: the opposite first.
constexpr float kOtherArrowSides[] = {180, 90, 270};
// Where no side leaves room for the whole arrow, it may shrink to this share of its size, in these
// steps, to fit between the target and its neighbours.
constexpr float kSmallestArrow = 0.55F;
constexpr float kArrowShrinkStep = 0.05F;
// An arrow that would cut across the frame of the panel that its target lies on is pushed out
// past the panel's edge by as much as it reaches over it and this much more, in steps of this.
constexpr float kPastPanelEdge = 8;
constexpr float kPushStep = 2;
// The arrow's picture is this much wider on each side than what its sweep holds.
constexpr float kArrowEdge = 6;
// The steps that a tap on the mask itself completes.
constexpr int kMaskTapSteps[] = {1060004, 1060005};

struct GestureHole {
  Vec2 size;
  Vec2 shift;
};

// Searched in steps of this, beside the target and over the whole screen.
constexpr float kPlaceStep = 8;
constexpr float kFreeStep = 16;
// A box stands beside what it names, at most this share of its height from it: at touching
// distance, so that the player reads it as the words of what the frame goes round.
constexpr float kTouching = 0.5F;
// Where no place beside the target leaves the words in sight and the frame of the target's panel
// whole, such as when the arrow, the screen's edges and a crowded window take every side, the box
// stands farther off, by this share of its height more each time, until it finds such a place or
// has walked the whole screen. The walk farther off is coarser.
constexpr float kFartherStep = 0.5F;
// A clear place in the bands as far as this, of which the first is the one beside the target, is
// taken before a nearer one that covers words of other windows than the target's.
constexpr std::size_t kClearBands = 3;
// A hint's lines wrap at its template's width; where that leaves more than this many lines, it
// grows wider, in steps of the next, as far as the screen's sides leave room.
constexpr std::size_t kMostLines = 2;
// The shares of its template's width that the panel with its button may narrow to.
constexpr float kPanelWidths[] = {0.85F, 0.7F};
constexpr float kWidenStep = 40;
constexpr float kScreenSideGap = 24;
// What the frame of a panel draws over its edge, such as a dialog's corner diamonds, is at most
// this large on each side.
constexpr float kOrnamentSide = 100;
// A picture at least this opaque hides the words drawn beneath it; a window's shade does not.
constexpr float kOpaque = 0.9F;
// What the player is meant to see and tap shows at least this clearly; an icon is at most this
// large on each side, and a button at most this share of the screen.
constexpr float kShownMark = 0.5F;
constexpr float kIconSide = 100;
constexpr float kBubbleSide = 150;
constexpr float kMarkScreenShare = 0.25F;
// Where the player reads words under a tip: the screen with the city or the battle, the bars over
// it and the windows, lowest first.
constexpr LayerType kLayersInSight[] = {LayerType::ScreenLayer, LayerType::FaceLayer,
                                        LayerType::WindowLayer};

Rect Grown(const Rect& rect, float by) {
  return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

// Where the lines of every shown text below the node are drawn, inside their clips; those of a
// button's captions also in `onButtons`, when it is given.
void CollectTexts(const Node& node, DrawState state, std::vector<Rect>& texts,
                  std::vector<Rect>* onButtons = nullptr, bool onButton = false) {
  if (!node.IsActiveInTree()) return;
  onButton = onButton || node.Peek<GameButton>();
  for (const auto& component : node.PeekComponents()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
    if (modifier && modifier->IsRunning()) modifier->Apply(state);
  }
  if (state.alpha <= 0) return;
  if (const Label* label = node.Peek<Label>();
      label && label->IsRunning() && label->Alpha() > 0 && !label->Text().empty()) {
    const PlacedText placed{label->Shown(), node.LocalRect(), label->Alignment()};
    for (const TextLine& line : placed.layout.lines) {
      if (line.width <= 0) continue;
      const Vec2 corner = placed.CornerOf(line);
      const Rect drawn = node.ToCanvas().Apply(
          Rect{corner - Vec2(0, line.Height()), corner + Vec2(line.width, 0)});
      const Rect seen = drawn.Intersection(state.clip);
      if (seen.IsEmpty()) continue;
      texts.push_back(seen);
      if (onButtons && onButton) onButtons->push_back(seen);
    }
  }
  for (const auto& child : node.PeekChildren())
    CollectTexts(*child, state, texts, onButtons, onButton);
}

// Calls `visit(image, seen)` for each picture below the node that hides what is drawn beneath it,
// with where it is seen inside its clips.
template <typename Visit>
void ForEachOpaquePicture(const Node& node, DrawState state, const Visit& visit) {
  if (!node.IsActiveInTree()) return;
  for (const auto& component : node.PeekComponents()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
    if (modifier && modifier->IsRunning()) modifier->Apply(state);
  }
  if (state.alpha < kOpaque) return;
  if (const Image* image = node.Peek<Image>();
      image && image->IsRunning() && image->Alpha() >= kOpaque && image->FillAmount() >= 1) {
    visit(*image, node.CanvasRect().Intersection(state.clip));
  }
  for (const auto& child : node.PeekChildren()) ForEachOpaquePicture(*child, state, visit);
}

// Where the pictures below the node that hide what is drawn beneath them stand, inside their clips.
void CollectPictures(const Node& node, DrawState state, std::vector<Rect>& pictures) {
  ForEachOpaquePicture(node, state, [&](const Image&, const Rect& seen) {
    if (!seen.IsEmpty()) pictures.push_back(seen);
  });
}

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// What a text box covers of the screen: what it draws, which for a box that fits its words is
// less than the node that places it.
std::optional<Rect> DrawnPart(const Node& node) {
  if (!node.IsActiveInTree()) return std::nullopt;
  std::optional<Rect> drawn;
  if (node.Peek<Graphic>()) drawn = node.CanvasRect();
  for (const auto& child : node.PeekChildren()) {
    if (const std::optional<Rect> part = DrawnPart(*child))
      drawn = drawn ? Union(*drawn, *part) : *part;
  }
  return drawn;
}

DrawState StateAbove(const Node& node);

// Whether the node is a button that takes the player's taps: one that is switched off, such as the
// catcher of taps on a locked tab that an open one leaves off, is none.
bool IsButton(const Node& node) {
  const GameButton* button = node.Peek<GameButton>();
  return button && button->IsRunning();
}

// Whether the node is a tab or a switch that the player taps, such as a list's order.
bool IsToggle(const Node& node) {
  const Toggle* toggle = node.Peek<Toggle>();
  return toggle && toggle->IsRunning();
}

// Whether the node takes taps itself, on an area that it marks out for them below it.
bool TakesTapsOnItsArea(const Node& node) {
  const bool takes = std::ranges::any_of(node.PeekComponents(), [](const auto& component) {
    const auto* handler = dynamic_cast<const PressHandler*>(component.get());
    return handler && handler->TakesPresses();
  });
  if (!takes) return false;
  bool area = false;
  const auto find = [&](const auto& self, const Node& at) -> void {
    if (at.Peek<HitArea>() || at.Peek<RoundHitArea>()) area = true;
    for (const auto& child : at.PeekChildren()) {
      if (!area && child->IsActiveInTree()) self(self, *child);
    }
  };
  find(find, node);
  return area;
}

// Where the things below the node stand that the player is meant to see and tap, inside their
// clips: the buttons, among them the cells of a list and the nodes of a map, with the badges that
// they wear, the small things that take taps, such as a building's bubble, and the small icons that
// stand beside words, such as a stat's or a count's. A button
// as large as a quarter of the screen is a background that goes on, or a blocker. The target and
// what holds it are left out: the hole and its frame show them.
void CollectMarks(const Node& node, DrawState state, const Node* target, float screenArea,
                  std::vector<Rect>& marks) {
  if (!node.IsActiveInTree() || &node == target) return;
  for (const auto& component : node.PeekComponents()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
    if (modifier && modifier->IsRunning()) modifier->Apply(state);
  }
  if (state.alpha < kShownMark) return;
  const bool holdsTarget = target && target->IsWithin(node);
  if (IsButton(node) && !holdsTarget) {
    if (const std::optional<Rect> drawn = DrawnPart(node)) {
      const Rect seen = drawn->Intersection(state.clip);
      if (!seen.IsEmpty() && seen.Width() * seen.Height() < kMarkScreenShare * screenArea) {
        marks.push_back(seen);
        return;
      }
    }
  }
  // Something small that takes taps on an area of its own without being a button, such as a
  // bubble over a building; not what flies across the city.
  if (!holdsTarget && TakesTapsOnItsArea(node)) {
    // By its pictures: the count that it shows may reach wider.
    std::optional<Rect> drawn;
    ForEachOpaquePicture(node, StateAbove(node), [&](const Image&, const Rect& part) {
      if (!part.IsEmpty()) drawn = drawn ? Union(*drawn, part) : part;
    });
    if (drawn) {
      const Rect seen = *drawn;
      if (!seen.IsEmpty() && seen.Width() <= kBubbleSide && seen.Height() <= kBubbleSide) {
        marks.push_back(seen);
        return;
      }
    }
  }
  if (const Image* image = node.Peek<Image>(); image && image->IsRunning() &&
                                               image->Alpha() >= kOpaque && !holdsTarget &&
                                               node.PeekParent()) {
    const Rect seen = node.CanvasRect().Intersection(state.clip);
    const bool besideWords =
        std::ranges::any_of(node.PeekParent()->PeekChildren(), [&](const auto& child) {
          const Label* label = child->template Peek<Label>();
          return child.get() != &node && child->IsActiveInTree() && label && !label->Text().empty();
        });
    if (!seen.IsEmpty() && seen.Width() <= kIconSide && seen.Height() <= kIconSide && besideWords)
      marks.push_back(seen);
  }
  for (const auto& child : node.PeekChildren())
    CollectMarks(*child, state, target, screenArea, marks);
}

// How the nodes above draw the node: their fades, clips and sorting order.
DrawState StateAbove(const Node& node) {
  std::vector<const Node*> above;
  for (const Node* at = node.PeekParent(); at; at = at->PeekParent()) above.push_back(at);
  DrawState state{.clip = Rect{Vec2{-kUnbounded, -kUnbounded}, Vec2{kUnbounded, kUnbounded}}};
  for (auto at = above.rbegin(); at != above.rend(); ++at) {
    for (const auto& component : (*at)->PeekComponents()) {
      const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
      if (modifier && modifier->IsRunning()) modifier->Apply(state);
    }
  }
  return state;
}

// Where the buttons below the node stand, inside their clips, each with its size: not the target
// nor what holds it; with `toggles`, the tabs and switches too.
void CollectButtons(const Node& node, DrawState state, const Node* target, float screenArea,
                    std::vector<std::pair<Vec2, Rect>>& buttons, bool toggles = false) {
  if (!node.IsActiveInTree() || &node == target) return;
  for (const auto& component : node.PeekComponents()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
    if (modifier && modifier->IsRunning()) modifier->Apply(state);
  }
  if (state.alpha < kShownMark) return;
  if ((IsButton(node) || (toggles && IsToggle(node))) && !(target && target->IsWithin(node))) {
    if (const std::optional<Rect> drawn = DrawnPart(node)) {
      const Rect seen = drawn->Intersection(state.clip);
      if (!seen.IsEmpty() && seen.Width() * seen.Height() < kMarkScreenShare * screenArea)
        buttons.emplace_back(node.Size(), seen);
    }
    return;
  }
  for (const auto& child : node.PeekChildren())
    CollectButtons(*child, state, target, screenArea, buttons, toggles);
}

// Where the buttons of the window stand that stand alone: not a cell of a list or a grid, nor one
// of a row of tabs, whose like, as large, stands beside it. A box that tells of a target keeps off
// these where it can, as a player would take it for what they do.
std::vector<Rect> LoneButtons(const Node& window, const Node* target, float screenArea) {
  std::vector<std::pair<Vec2, Rect>> buttons;
  CollectButtons(window, StateAbove(window), target, screenArea, buttons);
  std::vector<Rect> lone;
  for (const auto& [size, seen] : buttons) {
    if (std::ranges::count(buttons, size, &std::pair<Vec2, Rect>::first) == 1) lone.push_back(seen);
  }
  return lone;
}

// The panel that the target lies on: the largest picture of its window that holds the target and
// hides what lies beneath, such as a dialog's framed body. A light laid over the target, such as
// the rays that turn behind a box, holds none of it; a target on no picture has none.
std::optional<Rect> PanelUnder(const Node& target) {
  const Node& window = LayerManager::WindowOf(target);
  std::optional<Rect> panel;
  for (const Node* at = target.PeekParent(); at; at = at->PeekParent()) {
    const Image* image = at->Peek<Image>();
    if (image && image->IsRunning() && image->Alpha() >= kOpaque && at->IsActiveInTree()) {
      DrawState state = StateAbove(*at);
      for (const auto& component : at->PeekComponents()) {
        const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
        if (modifier && modifier->IsRunning()) modifier->Apply(state);
      }
      const Rect seen = at->CanvasRect().Intersection(state.clip);
      if (state.alpha >= kOpaque && !seen.IsEmpty() &&
          (!panel || seen.Width() * seen.Height() > panel->Width() * panel->Height()))
        panel = seen;
    }
    if (at == &window) break;
  }
  return panel;
}

// How far apart two rectangles stand: nothing where they overlap.
float GapBetween(const Rect& a, const Rect& b) {
  return glm::length(glm::max(Vec2{0, 0}, glm::max(a.min - b.max, b.min - a.max)));
}

// The panel that the target lies on, with the ornaments that its frame draws over its edge, and
// what lies within its frame's line; none for a panel that holds the whole screen.
struct FramedPanel {
  Rect whole;
  Rect inside;
  std::vector<Rect> ornaments;
};

// How much of the frame's line and ornaments a box that lies across them hides: none for a box
// wholly off the panel or within its line.
float FrameCovered(const FramedPanel& panel, const Rect& box);

// A box stands wholly off the panel and its ornaments, or within the frame's line clear of them.
bool LeftClear(const FramedPanel& panel, const Rect& box) {
  if (!panel.whole.Overlaps(box)) return true;
  return panel.inside.Intersection(box) == box &&
         std::ranges::none_of(panel.ornaments, [&](const Rect& at) { return at.Overlaps(box); });
}

float FrameCovered(const FramedPanel& panel, const Rect& box) {
  if (LeftClear(panel, box)) return 0;
  const auto area = [](const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
  };
  return area(panel.whole.Intersection(box)) - area(panel.inside.Intersection(box));
}

std::optional<FramedPanel> FramedPanelUnder(const Node& target, const Rect& screen) {
  const std::optional<Rect> panel = PanelUnder(target);
  if (!panel || panel->Intersection(screen) == screen) return std::nullopt;
  FramedPanel framed{*panel, Grown(*panel, -kFrameLine), {}};
  const Node& window = LayerManager::WindowOf(target);
  std::vector<Rect> pictures;
  CollectPictures(window, StateAbove(window), pictures);
  for (const Rect& picture : pictures) {
    if (picture.Width() > kOrnamentSide || picture.Height() > kOrnamentSide ||
        !picture.Overlaps(*panel) || panel->Intersection(picture) == picture)
      continue;
    framed.ornaments.push_back(picture);
    framed.whole = {glm::min(framed.whole.min, picture.min),
                    glm::max(framed.whole.max, picture.max)};
  }
  return framed;
}

// The framed panels of the window, such as a dialog's body, a result's values or a card of a list,
// with the ornaments over their edges: the opaque pictures larger than an icon whose sprite draws a
// frame, but not one that holds the whole screen.
std::vector<FramedPanel> FramedPanelsOf(const Node& window, const Rect& screen) {
  std::vector<FramedPanel> panels;
  std::vector<Rect> ornaments;
  ForEachOpaquePicture(window, StateAbove(window), [&](const Image& image, const Rect& seen) {
    const bool framed = image.GetMode() == Image::Mode::kSliced && image.GetSprite() &&
                        image.GetSprite()->HasBorder();
    if (seen.IsEmpty()) {
    } else if (seen.Width() <= kOrnamentSide && seen.Height() <= kOrnamentSide) {
      ornaments.push_back(seen);
    } else if (framed && seen.Width() > kIconSide && seen.Height() > kIconSide &&
               seen.Intersection(screen) != screen) {
      panels.push_back({seen, Grown(seen, -kFrameLine), {}});
    }
  });
  for (FramedPanel& panel : panels) {
    for (const Rect& picture : ornaments) {
      if (!picture.Overlaps(panel.whole) || panel.whole.Intersection(picture) == picture) continue;
      panel.ornaments.push_back(picture);
      panel.whole = Union(panel.whole, picture);
    }
  }
  return panels;
}

// Where the words stand that the player reads beneath the guide: those of every window in sight,
// of the screen beneath them too, such as the city's name plates, level badges and count-downs,
// but not where a window drawn above them hides them with its pictures. A window that fills the
// screen switches off what it covers, so it is not in sight. The captions of the buttons of
// `tappedIn`, the window that the player taps in, go into `onButtons` as well.
std::vector<Rect> WordsInSight(const Node* tappedIn, std::vector<Rect>& onButtons,
                               std::vector<Rect>* marks = nullptr, const Node* target = nullptr) {
  struct Window {
    const Node* node;
    DrawState state;
  };
  std::vector<Window> windows;
  for (const LayerType layer : kLayersInSight) {
    const Ref<Node> container = LayerManager::GetLayerContainer(layer);
    if (!container || !container->IsActiveInTree()) continue;
    for (const auto& window : container->PeekChildren())
      windows.push_back({window.get(), StateAbove(*window)});
  }
  // A window with a canvas of its own sorts by it, as it is drawn.
  const auto order = [](const Window& window) {
    const Canvas* canvas = window.node->Peek<Canvas>();
    return canvas && canvas->OverridesSorting() ? canvas->SortingOrder() : window.state.order;
  };
  std::ranges::stable_sort(windows, {}, order);
  std::vector<Rect> words;
  for (const Window& shown : windows) {
    std::vector<Rect> pictures;
    CollectPictures(*shown.node, shown.state, pictures);
    const auto hidden = [&](const Rect& line) {
      return std::ranges::any_of(
          pictures, [&](const Rect& picture) { return picture.Intersection(line) == line; });
    };
    std::erase_if(words, hidden);
    std::erase_if(onButtons, hidden);
    CollectTexts(*shown.node, shown.state, words, shown.node == tappedIn ? &onButtons : nullptr);
    if (marks) {
      std::erase_if(*marks, hidden);
      const Rect screen = LayerManager::GetLayerContainer(LayerType::WindowLayer)->CanvasRect();
      CollectMarks(*shown.node, shown.state, target, screen.Width() * screen.Height(), *marks);
    }
  }
  return words;
}

// Where the lines of the target's own texts are drawn, those that reach beyond its rectangle too,
// such as a round button's caption below it and its price above.
std::vector<Rect> OwnTexts(const Node& target) {
  std::vector<Rect> texts;
  // Inside the clips that hold them: the rows of a list that it scrolls out of sight are none.
  CollectTexts(target, DrawState{.clip = StateAbove(target).clip}, texts);
  return texts;
}

// The target with the texts that it carries: what the hints keep clear of.
Rect WithOwnTexts(const Node& target) {
  Rect framed = target.CanvasRect();
  for (const Rect& line : OwnTexts(target)) framed = Union(framed, line);
  return framed;
}

// The badges that the target wears over its edge, its own or laid on it by what holds it, such as
// a stage's boss skull at its corner and its number below it: small pictures that lie partly over
// the target.
std::vector<Rect> BadgesOver(const Node& target) {
  const Node* holder = target.PeekParent();
  if (!holder) return {};
  std::vector<Rect> pictures;
  CollectPictures(*holder, StateAbove(*holder), pictures);
  const Rect bounds = target.CanvasRect();
  std::erase_if(pictures, [&](const Rect& picture) {
    return picture.Width() > kIconSide || picture.Height() > kIconSide ||
           !picture.Overlaps(bounds) || bounds.Intersection(picture) == picture;
  });
  return pictures;
}

// What the frame's outer edge goes round: the hole, and the target's own texts and the badges
// over its edge with room for the line between, so that it cuts through none of them.
Rect FrameRound(const Rect& hole, const Node& target) {
  Rect framed = Grown(hole, kFrameMargin);
  for (const Rect& line : OwnTexts(target))
    framed = Union(framed, Grown(line, kFrameLine + kFrameTextGap));
  for (const Rect& badge : BadgesOver(target))
    framed = Union(framed, Grown(badge, kFrameLine + kFrameTextGap));
  return framed;
}

// The label whose width the text's lines wrap at, when it has one.
Ref<LayoutElement> WrapOf(Node& text) {
  for (const Ref<Label>& label : text.GetAllInChildren<Label>()) {
    const Ref<LayoutElement> wrap = label->GetNode().Get<LayoutElement>();
    if (wrap && wrap->MaxWidth() > 0) return wrap;
  }
  return nullptr;
}

float CoveredArea(const Rect& box, const std::vector<Rect>& texts) {
  float area = 0;
  for (const Rect& line : texts) {
    const Rect covered = box.Intersection(line);
    if (!covered.IsEmpty()) area += covered.Width() * covered.Height();
  }
  return area;
}

GestureHole HoleFor(eGuideBattleOperate gesture, Vec2 size) {
  switch (gesture) {
    case eGuideBattleOperate::L_R: return {{300, 150}, {65, 0}};
    case eGuideBattleOperate::R_L: return {{300, 150}, {-65, 0}};
    case eGuideBattleOperate::T_B: return {{150, 300}, {0, -70}};
    case eGuideBattleOperate::B_T: return {{150, 300}, {0, 70}};
    case eGuideBattleOperate::Click: return {{150, 150}, {0, 0}};
    case eGuideBattleOperate::None: break;
  }
  return {size, {0, 0}};
}

// How far from the target's middle the arrow stands, by the side it comes from: at the edge of the
// target and of the texts that it carries beyond it, such as a round button's caption below it,
// which the arrow leaves to be read. From the middle, whatever the target's pivot, the arrow stands
// outside the target on every side.
float ArrowDistance(float turn, const Node& target) {
  // A turn below nought or past a whole one comes from the side that it points from.
  const float rotate = std::fmod(std::fmod(turn, 360.0F) + 360.0F, 360.0F);
  const Rect bounds = target.CanvasRect();
  const Rect carried = WithOwnTexts(target);
  const Vec2 half = bounds.Size() * 0.5F;
  if ((rotate > 45 && rotate < 135) || (rotate > 225 && rotate < 315))
    return half.x + std::max(bounds.min.x - carried.min.x, carried.max.x - bounds.max.x);
  if (rotate < 90 || rotate > 270) return half.y + carried.max.y - bounds.max.y;
  return half.y + bounds.min.y - carried.min.y;
}

}  // namespace

std::unique_ptr<GuideMaskOverlay> Window_GuideMask::Create() {
  HOTFIX_RETURN(nullptr);
  const Ref<Node> root = InstantiateUI("Guide/Window_GuideMask",
                                       LayerManager::GetLayerContainer(LayerType::GuideLayer));
  if (!root) return nullptr;
  root->SetScale(1);
  return std::make_unique<Window_GuideMask>(root);
}

Window_GuideMask::Window_GuideMask(Ref<Node> obj) {
  SetRoot(obj);
  BindFor(Lifespan::kRoot, [this] {
    Bind(MaskTarget, "MaskTarget");
    Bind(MaskBlackM, "MaskTarget/BlackM");
    Bind(TransparentCoverGo, "TransparentCover");
    Bind(coverPassage, "TransparentCover");
    Bind(GuideHand, "GuideHand");
    Bind(GuideArrowRect, "GuideArrow");
    Bind(GuideArrow, "GuideArrow/Arrow");
    Bind(ArrowTf, "GuideArrow/Arrow");
    Bind(MaskBg, "MaskBg");
    Bind(maskBgTween, "MaskBg");
    Bind(GuideText1, "GuideText1");
    Bind(Text1, "GuideText1/Image/Text1");
    Bind(GuideText2, "GuideText2");
    Bind(Text2, "GuideText2/Image/Text2");
    Bind(NextBtn, "GuideText2/NextBtn");
    text1X = GuideText1->Position().x;
    text2X = GuideText2->Position().x;
    text1Wrap = WrapOf(*GuideText1);
    if (text1Wrap) text1Widest = text1Wrap->MaxWidth();
    text2Width = GuideText2->Size().x;
    OnClick(NextBtn, &Window_GuideMask::OnClickNext);
    OnClick("MaskBg", &Window_GuideMask::OnClickMaskBg);
    // The frame goes round the target's texts and badges, which the player takes for the target:
    // a tap within it, beside the hole, is the target's.
    const Ref<UIEventListener> mask = UIEventListener::Get(MaskBg->GetNode());
    mask->onDownEvent = Handle<void(Ref<Node>, const PointerEvent&)>(
        [this](Ref<Node>, const PointerEvent& event) { PressInFrame(event); });
    mask->onUpEvent = Handle<void(Ref<Node>, const PointerEvent&)>(
        [this](Ref<Node>, const PointerEvent& event) { ReleaseInFrame(event); });
    UIEventListener::Get(Child("GuideText2/NextBtn"))->onDrag =
        Handle<void(Ref<Node>, const PointerEvent&)>(
            [this](Ref<Node>, const PointerEvent&) { OnClickText1(); });
  });
}

void Window_GuideMask::SetMask(Ref<Node> target, bool black, float scale, bool penetrates,
                               eGuideBattleOperate gesture) {
  HOTFIX(this, target, black, scale, penetrates, gesture);
  targetRect = target;
  isBlack = black;
  targetScale = scale;
  isRayPenetration = penetrates;
  handType = gesture;
  if (!target) return;
  targetPosition = target->CanvasPosition();
  targetBounds = target->CanvasRect();

  const float alpha = isBlack ? kDarkAlpha : kLightAlpha;
  maskBgTween->to = alpha;
  if (MaskBg->GetNode().IsActive()) {
    maskBgTween->SetAlpha(alpha);
  } else {
    MaskBg->GetNode().SetActive(true);
  }
  MaskBlackM->SetActive(isBlack);

  // The hole covers the target's rectangle on the screen, whatever its pivot, anchors or the zoom
  // of the map that it lies on.
  const Rect onScreen = target->CanvasRect();
  const GestureHole hole = HoleFor(handType, onScreen.Size());
  MaskTarget->SetSize(hole.size);
  MaskTarget->SetCanvasPosition(onScreen.Center());
  MaskTarget->SetPosition(MaskTarget->Position() + hole.shift);
  // The frame stands just outside the hole, and round the target's own texts, which it would
  // otherwise cut through.
  const Rect opened = MaskTarget->CanvasRect();
  frameBounds = handType == eGuideBattleOperate::None ? FrameRound(opened, *target)
                                                      : Grown(opened, kFrameMargin);
  MaskBlackM->SetOffsets(frameBounds.min - opened.min, frameBounds.max - opened.max);
  MaskBg->SetRayPenetration(isRayPenetration);
  MaskBg->SetTarget(MaskTarget);
  KeepTextsClear();
}

void Window_GuideMask::SetArrow(Ref<Node> target, float rotate) {
  HOTFIX(this, target, rotate);
  targetRect = target;
  arrowRotate = rotate;
  if (!target) return;
  targetPosition = target->CanvasPosition();
  targetBounds = target->CanvasRect();
  GuideArrowRect->SetActive(true);
  GuideArrowRect->SetRotation(arrowRotate);
  GuideArrowRect->SetScale(1);
  GuideArrow->Play();
  const Rect bounds = target->CanvasRect();
  const auto swept = [&] { return ArrowTf->Find("Sweep")->CanvasRect(); };
  // The arrow stands outside the target, which it points at: the frame shows what to tap. It
  // stands back until all that it draws is off the target, as one from a corner has to.
  const Rect inside = Grown(bounds, -1);
  const auto point_from = [&](float side, float scale = 1) {
    GuideArrowRect->SetRotation(side);
    GuideArrowRect->SetScale(scale);
    GuideArrowRect->SetCanvasPosition(bounds.Center());
    const float distance = ArrowDistance(side, *target) / scale;
    ArrowTf->SetLocalPosition({0, distance});
    for (float back = kPushStep; Grown(swept(), kArrowEdge).Overlaps(inside) &&
                                 back <= std::max(bounds.Width(), bounds.Height()) / scale;
         back += kPushStep)
      ArrowTf->SetLocalPosition({0, distance + back});
  };
  point_from(arrowRotate);
  // Where the step's side has a neighbour of the target under the arrow, such as the next card of
  // a list, the arrow comes from another side that is clear of the neighbours and of the words.
  std::vector<Rect> onButtons;
  std::vector<Rect> marks;
  std::vector<Rect> words = WordsInSight(nullptr, onButtons, &marks, target.Get());
  const Rect screen = ViewRoot()->CanvasRect();
  // In all of its bob the arrow stays on the screen, and wholly on each framed panel of the
  // target's window, within its frame's line, or wholly off it and its ornaments: across it, it
  // would cut the frame, such as a result's values above its button. On the panel that the target
  // lies on, what lies beneath the panel's window is hidden by it.
  const std::optional<Rect> panel = PanelUnder(*target);
  const Node& window = LayerManager::WindowOf(*target);
  const std::vector<FramedPanel> frames = FramedPanelsOf(window, screen);
  std::vector<Rect> wordsOnPanel;
  std::vector<Rect> marksOnPanel;
  if (panel) {
    const DrawState state = StateAbove(window);
    CollectTexts(window, state, wordsOnPanel);
    CollectMarks(window, state, target.Get(), screen.Width() * screen.Height(), marksOnPanel);
  }
  // What gives way to the arrow, such as the row of icons over the city's bottom bar, it need not
  // keep off.
  const std::vector<Rect> givingWay = ButtonsGivingWayToTheArrow(target.Get());
  const auto gives_way = [&](const Rect& part) {
    return std::ranges::any_of(
        givingWay, [&](const Rect& button) { return button.Intersection(part) == part; });
  };
  for (std::vector<Rect>* parts : {&words, &marks, &wordsOnPanel, &marksOnPanel})
    std::erase_if(*parts, gives_way);
  const auto on_panel = [&](const Rect& sweep) {
    return panel && panel->Intersection(sweep) == sweep;
  };
  const auto clear_of_frames = [&](const Rect& sweep) {
    return std::ranges::all_of(frames,
                               [&](const FramedPanel& frame) { return LeftClear(frame, sweep); });
  };
  const auto placed_well = [&](const Rect& sweep) {
    return screen.Intersection(sweep) == sweep && !inside.Overlaps(sweep) &&
           (!panel || on_panel(sweep) || !panel->Overlaps(sweep)) && clear_of_frames(sweep);
  };
  const auto clear_of_marks = [&](const Rect& sweep) {
    return CoveredArea(sweep, on_panel(sweep) ? marksOnPanel : marks) == 0;
  };
  const auto clear_of_words = [&](const Rect& sweep) {
    return clear_of_marks(sweep) && CoveredArea(sweep, on_panel(sweep) ? wordsOnPanel : words) == 0;
  };
  const auto clear_of_all = [&](const Rect& sweep) {
    return placed_well(sweep) && clear_of_words(sweep);
  };
  if (clear_of_all(swept())) return KeepTextsClear();
  const auto clear_from = [&](float side, float scale) {
    point_from(side, scale);
    return clear_of_all(swept());
  };
  // Where the step's side crosses the panel's edge, the arrow comes from farther off, just past
  // the edge, such as below a dialog's frame under its button.
  point_from(arrowRotate);
  if (panel && panel->Overlaps(swept()) && !on_panel(swept())) {
    const float distance = ArrowTf->LocalPosition().y;
    const float reach = std::max(panel->Width(), panel->Height());
    for (float push = kPushStep; panel->Overlaps(swept()) && push <= reach; push += kPushStep)
      ArrowTf->SetLocalPosition({0, distance + push});
    if (!panel->Overlaps(swept())) {
      ArrowTf->SetLocalPosition({0, ArrowTf->LocalPosition().y + kPastPanelEdge});
      if (clear_of_all(swept())) return KeepTextsClear();
    }
  }
  for (const float turn : kOtherArrowSides) {
    if (clear_from(std::fmod(arrowRotate + turn, 360.0F), 1)) return KeepTextsClear();
  }
  // Else a smaller arrow, as large as fits, between the target and its neighbours, such as in the
  // gap between a row's button and the next row's, the step's side first. The arrow never lies on
  // the target, whose frame shows what to tap.
  for (float scale = 1 - kArrowShrinkStep; scale >= kSmallestArrow - 0.001F;
       scale -= kArrowShrinkStep) {
    if (clear_from(arrowRotate, scale)) return KeepTextsClear();
    for (const float turn : kOtherArrowSides) {
      if (clear_from(std::fmod(arrowRotate + turn, 360.0F), scale)) return KeepTextsClear();
    }
  }
  // Where no place leaves all of them whole, the arrow still stays on the screen and off its
  // target: from the side and size that covers no word, else the least of the words, then of the
  // buttons and icons and of the frames that it crosses, the larger first.
  struct Cost {
    bool coversWords;
    float covered;
    float smaller;
    int turn;
    auto operator<=>(const Cost&) const = default;
  };
  std::optional<Cost> best;
  float bestSide = arrowRotate;
  float bestScale = 1;
  for (float scale = 1; scale >= kSmallestArrow - 0.001F; scale -= kArrowShrinkStep) {
    for (int turn = 0; turn <= static_cast<int>(std::size(kOtherArrowSides)); ++turn) {
      const float side =
          turn == 0 ? arrowRotate : std::fmod(arrowRotate + kOtherArrowSides[turn - 1], 360.0F);
      point_from(side, scale);
      const Rect sweep = swept();
      if (screen.Intersection(sweep) != sweep || inside.Overlaps(sweep)) continue;
      const float hidden = CoveredArea(sweep, on_panel(sweep) ? wordsOnPanel : words);
      float covered = hidden + CoveredArea(sweep, on_panel(sweep) ? marksOnPanel : marks);
      for (const FramedPanel& frame : frames) covered += FrameCovered(frame, sweep);
      const Cost cost{hidden > 0, covered, 1 - scale, turn};
      if (!best || cost < *best) {
        best = cost;
        bestSide = side;
        bestScale = scale;
      }
    }
  }
  point_from(bestSide, bestScale);
  KeepTextsClear();
}

void Window_GuideMask::SetHand(Ref<Node> target, eGuideBattleOperate gesture) {
  HOTFIX(this, target, gesture);
  targetRect = target;
  handType = gesture;
  if (!target) return;
  targetPosition = target->CanvasPosition();
  targetBounds = target->CanvasRect();
  GuideHand->GetNode().SetActive(true);
  GuideHand->GetNode().SetCanvasPosition(targetPosition);
  GuideHand->Play("GuideHand_Anim" + std::to_string(static_cast<int>(gesture)));
}

void Window_GuideMask::SetText1(const std::string& msg, float posY) {
  HOTFIX(this, msg, posY);
  GuideText1->SetActive(true);
  Text1->SetText(Tr(msg));
  text1Y = posY;
  KeepTextsClear();
}

void Window_GuideMask::SetText2(const std::string& msg, float posY, bool black) {
  HOTFIX(this, msg, posY, black);
  const float alpha = black ? kDarkAlpha : kLightAlpha;
  maskBgTween->to = alpha;
  if (MaskBg->GetNode().IsActive()) maskBgTween->SetAlpha(alpha);
  MaskBg->GetNode().SetActive(true);
  GuideText2->SetActive(true);
  Text2->SetText(Tr(msg));
  text2Y = posY;
  KeepTextsClear();
}

void Window_GuideMask::KeepTextsClear() const {
  HOTFIX(this);
  std::vector<Rect> onButtons;
  marksInSight.clear();
  wordsInSight = WordsInSight(nullptr, onButtons, &marksInSight, targetRect.Get());
  windowWordsInSight.clear();
  loneButtonsInSight.clear();
  buttonsInSight.clear();
  if (targetRect && targetRect->IsActiveInTree()) {
    const Node& window = LayerManager::WindowOf(*targetRect);
    CollectTexts(window, StateAbove(window), windowWordsInSight);
    const Rect screen = ViewRoot()->CanvasRect();
    loneButtonsInSight = LoneButtons(window, targetRect.Get(), screen.Width() * screen.Height());
    // The tabs and switches too, such as a list's order, which a player taps as they do a button.
    std::vector<std::pair<Vec2, Rect>> buttons;
    CollectButtons(window, StateAbove(window), targetRect.Get(), screen.Width() * screen.Height(),
                   buttons, true);
    // A button as large as a card of a list is the card that its words lie on, not one that a
    // player would take a box over it for.
    constexpr float kCardArea = 0.25F * 1080 * 1080;
    for (const auto& [size, seen] : buttons) {
      if (seen.Width() * seen.Height() <= kCardArea) buttonsInSight.push_back(seen);
    }
  }
  if (GuideText1->IsActive()) KeepTextClear(*GuideText1, {text1X, text1Y});
  if (GuideText2->IsActive()) KeepTextClear(*GuideText2, {text2X, text2Y});
}

void Window_GuideMask::KeepTextClear(Node& text, Vec2 place) const {
  HOTFIX(this, text, place);
  // At the step's place, and as wide as its lines need.
  text.SetPosition(place);
  FitWidth(text);
  // A text that points at nothing tells of the window beneath it, whose words it leaves in sight.
  if (!targetRect || !targetRect->IsActiveInTree()) {
    PlaceAmongWords(text);
    return;
  }
  Rect named = WithOwnTexts(*targetRect);
  for (const Rect& badge : BadgesOver(*targetRect)) named = Union(named, badge);
  std::vector<Rect> kept{named};
  if (GuideArrowRect->IsActive())
    // All that it passes over in its bob, which runs along the way it points: a box may stand
    // beside its shaft, such as in a header above a tab that it points at from the side.
    kept.push_back(Union(GuideArrow->GetNode().Find("Sweep")->CanvasRect(),
                         GuideArrow->GetNode().Find("Image")->CanvasRect()));
  // A move on the board is read against the whole board: the text keeps clear of all of it where
  // the screen leaves a clear place, else of the target alone.
  const Ref<Node> board = targetRect->Parent();
  if (handType != eGuideBattleOperate::None && board) {
    std::vector<Rect> all = kept;
    // Its cells may reach past the rectangle that lays them out.
    all.front() = Union(named, board->CanvasRect());
    for (const auto& cell : board->PeekChildren()) {
      if (cell->IsActiveInTree()) all.front() = Union(all.front(), cell->CanvasRect());
    }
    if (PlaceBeside(text, all.front(), all, true)) return;
  }
  PlaceBeside(text, named, kept, false);
}

std::vector<float> Window_GuideMask::FitWidth(Node& text) const {
  HOTFIX_RETURN(this, text);
  if (&text == GuideText2.Get()) {
    // The panel as wide as its template, or narrower where its words keep as many lines, to fit
    // between what lies beside its target and the frame of a dialog.
    const auto lines_at = [&](float width) {
      GuideText2->SetWidth(width);
      RebuildLayoutNow(text);
      return Text2->Shown().lines.size();
    };
    const std::size_t lines = std::max(lines_at(text2Width), kMostLines);
    std::vector<float> widths{text2Width};
    // Never so narrow that a word no longer fits and the type shrinks: every box reads alike.
    for (const float share : kPanelWidths) {
      if (lines_at(text2Width * share) <= lines && Text2->Shown().scale >= 1)
        widths.push_back(text2Width * share);
    }
    lines_at(text2Width);
    return widths;
  }
  if (&text != GuideText1.Get() || !text1Wrap) return {};
  const auto wrap_at = [&](float width) {
    text1Wrap->SetMaxWidth(width);
    RebuildLayoutNow(text);
    return Text1->Shown().lines.size();
  };
  // The template's width; wider where that leaves more than two lines and the screen has room.
  const Rect screen = ViewRoot()->CanvasRect();
  wrap_at(text1Widest);
  const float frame =
      DrawnPart(text).value_or(text.CanvasRect()).Width() - Text1->GetNode().CanvasRect().Width();
  float widest = text1Widest;
  while (Text1->Shown().lines.size() > kMostLines &&
         widest + kWidenStep + frame <= screen.Width() - 2 * kScreenSideGap) {
    widest += kWidenStep;
    wrap_at(widest);
  }
  // It may also stand as two even lines, narrower, where that fits beside its target better;
  // never more lines than that.
  std::vector<float> widths{widest};
  if (Text1->Shown().lines.size() <= kMostLines) {
    float even = Text1->PreferredWidth() / 2;
    while (even < widest && (wrap_at(even) > kMostLines || Text1->Shown().scale < 1))
      even += kWidenStep;
    if (even < widest) widths.push_back(even);
  }
  wrap_at(widest);
  return widths;
}

bool Window_GuideMask::PlaceBeside(Node& text, Rect named, const std::vector<Rect>& kept,
                                   bool clearOnly) const {
  HOTFIX_RETURN(this, text, named, kept, clearOnly);
  const Rect screen = ViewRoot()->CanvasRect();
  std::vector<float> widths = FitWidth(text);
  if (widths.empty()) widths.push_back(0);
  // Frames that a box lies across, of the target's panel and of the cards around it, count with
  // what of their line the box hides; the target's panel's own is left whole where a place does.
  const Node& window = LayerManager::WindowOf(*targetRect);
  std::vector<FramedPanel> frames = FramedPanelsOf(window, screen);
  const std::optional<FramedPanel> under = FramedPanelUnder(*targetRect, screen);
  if (under) frames.push_back(*under);
  // How well a place does: one that leaves every word in sight, the target's panel's frame and
  // the buttons of its window whole, one that lies only on such a button, one that leaves at least
  // the words of the target's own window, or none of them, off every button or not.
  enum Kind : std::uint8_t {
    kClear,
    kOnButton,
    kWindowWordsClear,
    kCoveringOffButtons,
    kCovering,
    kKinds
  };
  // Alike places are taken by what they cover, then the nearest, then by side: below, above,
  // left, right; the wider box before the narrower. Of those that must lie on words and buttons,
  // the one on the fewest buttons is taken first.
  struct Cost {
    std::size_t buttons;
    float covered;
    float gap;
    int side;
    std::size_t width;
    float off;
    auto operator<=>(const Cost&) const = default;
  };
  struct Found {
    Cost cost;
    Vec2 by;
  };
  using Best = std::array<std::optional<Found>, kKinds>;
  const auto set_width = [&](float at) {
    if (at <= 0) return;
    if (&text == GuideText2.Get()) {
      GuideText2->SetWidth(at);
    } else {
      text1Wrap->SetMaxWidth(at);
    }
    RebuildLayoutNow(text);
  };
  // A box keeps a margin from the screen's sides, as from what it leaves clear; a header's room
  // above or a bar's below may take it to the top or the bottom.
  const Rect within{screen.min + Vec2{kTextGap, 0}, screen.max - Vec2{kTextGap, 0}};
  std::vector<Rect> guarded;
  Rect box;
  Vec2 size;
  std::size_t width = 0;
  Best* band = nullptr;
  const auto consider = [&](Vec2 at, int side, float off) {
    const Rect place{at, at + size};
    if (within.Intersection(place) != place ||
        std::ranges::any_of(guarded, [&](const Rect& at) { return at.Overlaps(place); }))
      return;
    const bool words = CoveredArea(place, wordsInSight) > 0;
    const bool onButton =
        CoveredArea(place, loneButtonsInSight) > 0 || CoveredArea(place, marksInSight) > 0;
    const std::size_t buttons = static_cast<std::size_t>(std::ranges::count_if(
        buttonsInSight, [&](const Rect& button) { return button.Overlaps(place); }));
    const Kind kind = !words && (!under || LeftClear(*under, place))
                          ? (onButton ? kOnButton : kClear)
                      : CoveredArea(place, windowWordsInSight) == 0 ? kWindowWordsClear
                      : buttons > 0                                 ? kCovering
                                                                    : kCoveringOffButtons;
    // A card that holds the whole box is a panel beneath it, as its frame shows; one that the box
    // lies across is covered by it.
    float covered = CoveredArea(Grown(place, kTextGap / 2), wordsInSight);
    for (const Rect& mark : marksInSight) {
      if (mark.Intersection(place) != place) covered += CoveredArea(place, {mark});
    }
    for (const FramedPanel& frame : frames) covered += FrameCovered(frame, place);
    const Cost cost{
        kind == kCovering ? buttons : 0, covered, GapBetween(place, named), side, width, off};
    std::optional<Found>& best = (*band)[kind];
    if (!best || cost < best->cost) best = Found{cost, at - box.min};
  };
  // Along a side, from flush with one end of what it names to flush with the other, and the
  // places between, at the gaps over `from` and up to `to` of the box's heights; farther off, with
  // `round`, past the ends by as much as the gap, so that the bands go round it. Each place is the
  // box's lower left corner.
  const auto walk = [&](float from, float to, float step, bool round) {
    for (width = 0; width < widths.size(); ++width) {
      set_width(widths[width]);
      box = DrawnPart(text).value_or(text.CanvasRect());
      size = box.Size();
      const float centreX = named.Center().x - size.x / 2;
      const float centreY = named.Center().y - size.y / 2;
      // The gaps in steps, and those that bring the box flush with the screen's top or bottom,
      // such as into a header's room over a tab, where a step farther would pass the edge.
      const float first = from > 0 ? from * size.y + step : kTextGap;
      const float last = to * size.y + 0.001F;
      std::vector<float> gaps;
      for (float gap = first; gap <= last; gap += step) gaps.push_back(gap);
      // A unit in, for what moving it there rounds.
      for (const float flush :
           {within.max.y - size.y - named.max.y - 1, named.min.y - size.y - within.min.y - 1}) {
        if (flush >= first && flush <= last) gaps.push_back(flush);
      }
      for (const float gap : gaps) {
        const auto across = [&](float x) {
          consider({x, named.min.y - gap - size.y}, 0, std::abs(x - centreX));
          consider({x, named.max.y + gap}, 1, std::abs(x - centreX));
        };
        const auto along = [&](float y) {
          consider({named.min.x - gap - size.x, y}, 2, std::abs(y - centreY));
          consider({named.max.x + gap, y}, 3, std::abs(y - centreY));
        };
        const float past = round ? gap : 0;
        for (float x = named.min.x - size.x - past; x <= named.max.x + past; x += step) across(x);
        for (const float x : {named.min.x, centreX, named.max.x - size.x}) across(x);
        for (float y = named.min.y - size.y - past; y <= named.max.y + past; y += step) along(y);
        for (const float y : {named.min.y, centreY, named.max.y - size.y}) along(y);
      }
    }
  };
  // Beside it first, then in bands farther off, until a band holds a clear place or the bands
  // pass every edge of the screen.
  const auto bands_round = [&] {
    std::vector<Best> bands(1);
    band = &bands.back();
    walk(0, kTouching, kPlaceStep, false);
    if (bands.back()[kClear]) return bands;
    const float across = glm::length(screen.Size()) / std::max(size.y, 1.0F);
    // A place that lies on a button is taken only where no clear one is near, so the walk goes
    // on past it that far.
    const auto onButton = [&] {
      return std::ranges::any_of(bands,
                                 [](const Best& best) { return best[kOnButton].has_value(); });
    };
    for (float reach = kTouching; reach < across; reach += kFartherStep) {
      if (bands.size() >= kClearBands && onButton()) break;
      bands.emplace_back();
      band = &bands.back();
      walk(reach, reach + kFartherStep, kFreeStep, true);
      if (bands.back()[kClear]) break;
    }
    return bands;
  };
  guarded.clear();
  for (const Rect& rect : kept) guarded.push_back(Grown(rect, kTextGap));
  std::vector<Best> bands = bands_round();
  // Where the arrow and the target together leave no place on the screen, the box keeps clear of
  // the target alone.
  const auto none = [](const std::vector<Best>& all) {
    return std::ranges::none_of(all, [](const Best& best) {
      return std::ranges::any_of(best, [](const auto& found) { return found.has_value(); });
    });
  };
  if (none(bands) && kept.size() > 1 && !clearOnly) {
    guarded = {Grown(kept.front(), kTextGap)};
    bands = bands_round();
  }
  // The nearest band with a clear place, not far off; else the nearest that leaves the target's
  // window's words, or any clear place; else, not far off, a place on words alone, which a player
  // reads round better than a button that they would take for what the box tells of; else,
  // beside the target, the place that covers the least, or the nearest place at all.
  std::optional<Found> chosen;
  const auto nearest = [&](Kind kind, std::size_t within) {
    for (std::size_t at = 0; at < std::min(within, bands.size()) && !chosen; ++at)
      chosen = bands[at][kind];
  };
  nearest(kClear, clearOnly ? bands.size() : kClearBands);
  nearest(kOnButton, clearOnly ? bands.size() : kClearBands);
  if (!clearOnly) {
    for (std::size_t at = 0; at < bands.size() && !chosen; ++at) {
      for (const Kind kind : {kWindowWordsClear, kClear, kOnButton})
        if (!chosen) chosen = bands[at][kind];
    }
    nearest(kCoveringOffButtons, kClearBands);
    // Else, not far off, the place on the fewest buttons, the nearer of alike ones.
    std::optional<Found> fewest;
    for (std::size_t at = 0; at < std::min(kClearBands, bands.size()); ++at) {
      const std::optional<Found>& found = bands[at][kCovering];
      if (found && (!fewest || found->cost.buttons < fewest->cost.buttons)) fewest = found;
    }
    if (!chosen) chosen = fewest;
    for (const Kind kind : {kCovering, kCoveringOffButtons, kWindowWordsClear, kClear, kOnButton})
      nearest(kind, bands.size());
  }
  set_width(widths[chosen ? chosen->cost.width : 0]);
  if (!chosen) return false;
  text.SetCanvasPosition(text.CanvasPosition() + chosen->by);
  return true;
}

void Window_GuideMask::PlaceAmongWords(Node& text) const {
  HOTFIX(this, text);
  // At the step's place where it covers no word; else the place nearest it that covers the least.
  const Rect screen = ViewRoot()->CanvasRect();
  const Rect asked = DrawnPart(text).value_or(text.CanvasRect());
  std::optional<std::pair<float, float>> best;
  Vec2 bestBy{0, 0};
  const auto consider = [&](Vec2 by) {
    const Rect place = Moved(asked, by);
    if (screen.Intersection(place) != place) return;
    const std::pair cost{CoveredArea(Grown(place, kTextGap), wordsInSight), glm::length(by)};
    if (!best || cost < *best) {
      best = cost;
      bestBy = by;
    }
  };
  consider({0, 0});
  if (best && best->first == 0) return;
  for (float y = screen.min.y - asked.min.y; y <= screen.max.y - asked.max.y; y += kFreeStep) {
    for (float x = screen.min.x - asked.min.x; x <= screen.max.x - asked.max.x; x += kFreeStep)
      consider({x, y});
  }
  if (best) text.SetCanvasPosition(text.CanvasPosition() + bestBy);
}

void Window_GuideMask::TransparentCover() {
  HOTFIX(this);
  TransparentCoverGo->SetActive(true);
  TransparentCoverGo->MoveToFront();
}

void Window_GuideMask::HideTransparentCover() {
  HOTFIX(this);
  TransparentCoverGo->SetActive(false);
}

void Window_GuideMask::LetThrough(Ref<Node> area) {
  HOTFIX(this, area);
  // It belongs to the window that opened it, so that a step cleared on the way keeps it.
  coverPassage->SetTarget(std::move(area));
}

void Window_GuideMask::UpdatePos() {
  HOTFIX(this);
  // Nothing to follow once the layers are cleaned away beneath the mask.
  if (handType != eGuideBattleOperate::None || !GuideText1 || !GuideText2) return;
  const bool texts = GuideText1->IsActive() || GuideText2->IsActive();
  // The words beneath, or the things to tap among them, such as a bubble that pops up over a
  // building, have come or gone since the texts were placed.
  const auto moved_beneath = [&] {
    std::vector<Rect> onButtons;
    std::vector<Rect> marks;
    return WordsInSight(nullptr, onButtons, &marks, targetRect.Get()) != wordsInSight ||
           marks.size() != marksInSight.size();
  };
  if (!targetRect) {
    // A text that points at nothing follows the words of the window beneath it as it opens.
    if (texts && moved_beneath()) KeepTextsClear();
    return;
  }
  // A target that pops in grows where it stands, so its size is followed too.
  if (targetRect->CanvasRect() == targetBounds) {
    // A badge that pops up on the target's edge, such as a red dot, is framed in too.
    if (MaskBlackM->IsActive() && targetRect->IsActiveInTree()) {
      const Rect opened = MaskTarget->CanvasRect();
      const Rect framed = FrameRound(opened, *targetRect);
      if (framed != frameBounds) {
        frameBounds = framed;
        MaskBlackM->SetOffsets(framed.min - opened.min, framed.max - opened.max);
      }
    }
    // The words beneath come and go, as the city shows again once a dialog closes or a badge
    // pops up: the arrow and the texts are placed again among those that show now.
    if (texts && targetRect->IsActiveInTree() && moved_beneath()) {
      if (GuideArrowRect->IsActive()) return SetArrow(targetRect, arrowRotate);
      KeepTextsClear();
    }
    return;
  }
  const Ref<Node> target = targetRect;
  if (MaskBg->GetNode().IsActive())
    SetMask(target, isBlack, targetScale, isRayPenetration, handType);
  if (GuideArrowRect->IsActive()) SetArrow(target, arrowRotate);
  if (GuideHand->GetNode().IsActive()) SetHand(target, handType);
}

void Window_GuideMask::Clear() {
  HOTFIX(this);
  targetRect = nullptr;
  MaskBg->GetNode().SetActive(false);
  MaskBlackM->SetActive(false);
  TransparentCoverGo->SetActive(false);
  GuideArrowRect->SetActive(false);
  GuideHand->Stop();
  GuideHand->GetNode().SetActive(false);
  GuideText1->SetActive(false);
  GuideText2->SetActive(false);
  MaskTarget->SetLocalPosition(kParked);
  MaskBg->SetTarget(nullptr);
  maskBgTween->to = kDarkAlpha;
}

void Window_GuideMask::OnClickNext() {
  HOTFIX(this);
  GuideManager& guide = GuideManager::Instance();
  guide.GuideCallback();
  guide.Next();
}

std::optional<PointerEvent> Window_GuideMask::IntoTheHole(const PointerEvent& event) const {
  HOTFIX_RETURN(this, event);
  if (!targetRect || !isRayPenetration || !MaskBlackM->IsActiveInTree()) return std::nullopt;
  const Vec2 at = ScreenToCanvas(event.position);
  const Rect hole = MaskTarget->CanvasRect();
  if (!frameBounds.Contains(at) || hole.Contains(at)) return std::nullopt;
  // The nearest point of the hole, within its edge, where a direct tap would reach the target.
  const Rect inside = Grown(hole, -1);
  PointerEvent moved = event;
  moved.position = CanvasToScreen(glm::clamp(at, inside.min, inside.max));
  moved.press_position = moved.position;
  return moved;
}

void Window_GuideMask::PressInFrame(const PointerEvent& event) {
  HOTFIX(this, event);
  framedPress = nullptr;
  const std::optional<PointerEvent> moved = IntoTheHole(event);
  if (!moved) return;
  for (const Ref<Node>& node : RaycastAll(moved->position)) {
    if (!node || node->IsWithin(*ViewRoot())) continue;
    framedPress = FindHandler(node, PointerEvent::kDown);
    break;
  }
  if (framedPress) Deliver(framedPress, PointerEvent::kDown, *moved);
}

void Window_GuideMask::ReleaseInFrame(const PointerEvent& event) {
  HOTFIX(this, event);
  if (!framedPress) return;
  const Ref<Node> pressed = framedPress;
  const std::optional<PointerEvent> moved = IntoTheHole(event);
  PointerEvent released = moved.value_or(event);
  Deliver(pressed, PointerEvent::kUp, released);
  // The release may have closed what was pressed.
  if (moved && pressed) Deliver(pressed, PointerEvent::kClick, released);
}

void Window_GuideMask::OnClickMaskBg() {
  HOTFIX(this);
  // A tap within the frame went to the target.
  if (std::exchange(framedPress, nullptr)) return;
  if (std::ranges::count(kMaskTapSteps, GuideManager::Instance().Id()) > 0) {
    GuideManager::Instance().Next();
  }
}

void Window_GuideMask::OnClickText1() {
  HOTFIX(this);
  ++clickVersionTimes;
  // A player's build has no test functions to give away.
  if (clickVersionTimes >= kTestModeDrags && kBuildAllowsTestMode) {
    GameConfigManager::Instance().TestPattern = true;
    SetLogEcho(true);
    Log::SetShowLog(true);
    clickVersionTimes = 0;
  }
  LogUtil::LogInfo(std::to_string(clickVersionTimes));
}

bool Window_GuideMask::IsAlive() const {
  HOTFIX_RETURN(this);
  return static_cast<bool>(ViewRoot());
}
