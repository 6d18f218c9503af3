#include "guide/ui/guide_mask_window.h"

#include <algorithm>
#include <cmath>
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
constexpr float kArrowBob = 36;  // How far the arrow swings to and fro, as its clip moves it.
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
// Where the arrow points at a target whose pivot is its top left corner.
constexpr Vec2 kTopLeftArrowShift = Vec2{0.4F, -0.65F} * kCanvasUnitsPerWorldUnit;
// The steps that a tap on the mask itself completes.
constexpr int kMaskTapSteps[] = {1060004, 1060005};

struct GestureHole {
  Vec2 size;
  Vec2 shift;
};

// Searched in steps of this, along the whole height of the screen, and in steps of the coarser
// over all of it.
constexpr float kPlaceStep = 8;
constexpr float kFreeStep = 16;
// In covered square units of text, what moving a tip one unit from its step's place is worth.
constexpr float kCostPerUnitMoved = 20;
// The widths that a hint tries along its step's row: its own, then shares of its width at one
// line, over more lines.
constexpr float kRowWidths[] = {1, 0.75F, 0.5F};
// A box farther than this from its target than the nearest place that is clear of all goes to that
// place; one that stands as near as this to its target stays.
constexpr float kNearEnough = 120;
// A box stands within this many of its heights of what it names: the target, the texts and badges
// that it carries and its arrow. The player taps only the target while the mask darkens the rest,
// so a box near it matters more than what the mask darkens around it.
constexpr float kReach = 1.75F;
// What standing at the end of its reach is worth, in shares of the box covered.
constexpr float kFartherCost = 0.5F;
// What the frame of a panel draws over its edge, such as a dialog's corner diamonds, is at most
// this large on each side.
constexpr float kOrnamentSide = 100;
// A picture at least this opaque hides the words drawn beneath it; a window's shade does not.
constexpr float kOpaque = 0.9F;
// What the player is meant to see and tap shows at least this clearly; an icon is at most this
// large on each side, and a button at most this share of the screen.
constexpr float kShownMark = 0.5F;
constexpr float kIconSide = 100;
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

// Where the things below the node stand that the player is meant to see and tap, inside their
// clips: the buttons, among them the cells of a list and the nodes of a map, with the badges that
// they wear, and the small icons that stand beside words, such as a stat's or a count's. A button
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
  if (node.Peek<GameButton>() && !holdsTarget) {
    if (const std::optional<Rect> drawn = DrawnPart(node)) {
      const Rect seen = drawn->Intersection(state.clip);
      if (!seen.IsEmpty() && seen.Width() * seen.Height() < kMarkScreenShare * screenArea) {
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

// A box stands wholly off the panel and its ornaments, or within the frame's line clear of them.
bool LeftClear(const FramedPanel& panel, const Rect& box) {
  if (!panel.whole.Overlaps(box)) return true;
  return panel.inside.Intersection(box) == box &&
         std::ranges::none_of(panel.ornaments, [&](const Rect& at) { return at.Overlaps(box); });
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
                               std::vector<Rect>* marks = nullptr, const Node* target = nullptr,
                               std::vector<Rect>* tappedMarks = nullptr) {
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
      if (tappedMarks) {
        std::erase_if(*tappedMarks, hidden);
        if (shown.node == tappedIn)
          CollectMarks(*shown.node, shown.state, target, screen.Width() * screen.Height(),
                       *tappedMarks);
      }
    }
  }
  return words;
}

std::vector<Rect> WordsInSight() {
  std::vector<Rect> onButtons;
  return WordsInSight(nullptr, onButtons);
}

// Where the lines of the target's own texts are drawn, those that reach beyond its rectangle too,
// such as a round button's caption below it and its price above.
std::vector<Rect> OwnTexts(const Node& target) {
  std::vector<Rect> texts;
  const Rect everywhere{Vec2{-kUnbounded, -kUnbounded}, Vec2{kUnbounded, kUnbounded}};
  CollectTexts(target, DrawState{.clip = everywhere}, texts);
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

// How far from the target's pivot the arrow stands, by the side it comes from: at the edge of the
// target and of the texts that it carries beyond it, such as a round button's caption below it,
// which the arrow leaves to be read.
float ArrowDistance(float rotate, const Node& target) {
  const Rect bounds = target.CanvasRect();
  const Rect carried = WithOwnTexts(target);
  const Vec2 size = bounds.Size();
  const Vec2 pivot = target.Pivot();
  if ((rotate > 45 && rotate < 135) || (rotate > 225 && rotate < 315))
    return size.x * 0.5F + std::max(bounds.min.x - carried.min.x, carried.max.x - bounds.max.x);
  if (rotate < 90 || rotate > 270) return size.y * (1 - pivot.y) + carried.max.y - bounds.max.y;
  return size.y * pivot.y + bounds.min.y - carried.min.y;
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
  const Vec2 pivot = target->Pivot();
  const Vec2 shift = pivot == Vec2{0, 1} ? kTopLeftArrowShift : Vec2{0, 0};
  const auto point_from = [&](float side, float scale = 1) {
    GuideArrowRect->SetRotation(side);
    GuideArrowRect->SetScale(scale);
    GuideArrowRect->SetCanvasPosition(targetPosition + shift);
    ArrowTf->SetLocalPosition({0, ArrowDistance(side, *target) / scale});
  };
  point_from(arrowRotate);
  // Where the step's side has a neighbour of the target under the arrow, such as the next card of
  // a list, the arrow comes from another side that is clear of the neighbours and of the words;
  // where none is, such a side on the screen, it lies on the target itself, pointing down at its
  // picture and not at its words, if the target holds all of its bob there.
  std::vector<Rect> onButtons;
  std::vector<Rect> marks;
  std::vector<Rect> words = WordsInSight(nullptr, onButtons, &marks, target.Get());
  const Rect bounds = target->CanvasRect();
  const auto swept = [&] { return ArrowTf->Find("Sweep")->CanvasRect(); };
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
  const auto on_panel = [&](const Rect& sweep) {
    return panel && panel->Intersection(sweep) == sweep;
  };
  const auto clear_of_frames = [&](const Rect& sweep) {
    return std::ranges::all_of(frames,
                               [&](const FramedPanel& frame) { return LeftClear(frame, sweep); });
  };
  const auto placed_well = [&](const Rect& sweep) {
    return screen.Intersection(sweep) == sweep &&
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
  // On the target, the place nearest its middle where the arrow hides none of its words, nor the
  // frame of a panel within it, such as a card's picture beside its description or a round
  // button's icon above its caption.
  const std::vector<Rect> ownWords = OwnTexts(*target);
  const auto on_target = [&](float scale) {
    point_from(0, scale);
    GuideArrowRect->SetCanvasPosition(bounds.Center());
    ArrowTf->SetLocalPosition({0, 0});
    const Rect centred = swept();
    const Vec2 middle = bounds.Center() - centred.Center();
    std::optional<Vec2> nearest;
    for (float y = bounds.min.y - centred.min.y; y <= bounds.max.y - centred.max.y;
         y += kPlaceStep) {
      for (float x = bounds.min.x - centred.min.x; x <= bounds.max.x - centred.max.x;
           x += kPlaceStep) {
        const Vec2 by{x, y};
        if (nearest && glm::length(by - middle) >= glm::length(*nearest - middle)) continue;
        const Rect moved = Moved(centred, by);
        if (CoveredArea(moved, ownWords) == 0 && clear_of_frames(moved) &&
            screen.Intersection(moved) == moved)
          nearest = by;
      }
    }
    if (!nearest) return false;
    GuideArrowRect->SetCanvasPosition(bounds.Center() + *nearest);
    return true;
  };
  if (on_target(1)) return KeepTextsClear();
  // Else a smaller arrow, as large as fits, between the target and its neighbours, such as in the
  // gap between a row's button and the next row's, the step's side first, or on the target.
  for (float scale = 1 - kArrowShrinkStep; scale >= kSmallestArrow - 0.001F;
       scale -= kArrowShrinkStep) {
    if (clear_from(arrowRotate, scale)) return KeepTextsClear();
    for (const float turn : kOtherArrowSides) {
      if (clear_from(std::fmod(arrowRotate + turn, 360.0F), scale)) return KeepTextsClear();
    }
    if (on_target(scale)) return KeepTextsClear();
  }
  // Where no place leaves every frame whole, the arrow still stays on the screen, wholly on its
  // target's panel or off it, and off the words: from the first side and size that does.
  const auto on_screen = [&](const Rect& sweep) {
    return screen.Intersection(sweep) == sweep &&
           (!panel || on_panel(sweep) || !panel->Overlaps(sweep));
  };
  for (float scale = 1; scale >= kSmallestArrow - 0.001F; scale -= kArrowShrinkStep) {
    point_from(arrowRotate, scale);
    if (on_screen(swept()) && clear_of_words(swept())) return KeepTextsClear();
    for (const float turn : kOtherArrowSides) {
      point_from(std::fmod(arrowRotate + turn, 360.0F), scale);
      if (on_screen(swept()) && clear_of_words(swept())) return KeepTextsClear();
    }
  }
  point_from(arrowRotate);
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
  buttonWordsInSight.clear();
  const Node* window = targetRect ? &LayerManager::WindowOf(*targetRect) : nullptr;
  marksInSight.clear();
  tappedMarksInSight.clear();
  wordsInSight = WordsInSight(window, buttonWordsInSight, &marksInSight, targetRect.Get(),
                              &tappedMarksInSight);
  if (GuideText1->IsActive()) KeepTextClear(*GuideText1, {text1X, text1Y});
  if (GuideText2->IsActive()) KeepTextClear(*GuideText2, {text2X, text2Y});
}

void Window_GuideMask::KeepTextClear(Node& text, Vec2 place) const {
  HOTFIX(this, text, place);
  // At the step's place, and as wide as the template lets its lines run.
  text.SetPosition(place);
  Narrow(text, 1);
  // A text that points at nothing tells of the window beneath it, whose words it leaves in sight.
  if (!targetRect || !targetRect->IsActiveInTree()) {
    PlaceClearOf(text, {});
    return;
  }
  Rect kept = WithOwnTexts(*targetRect);
  for (const Rect& badge : BadgesOver(*targetRect)) kept = Union(kept, badge);
  if (GuideArrowRect->IsActive()) {
    kept = Union(kept, Grown(GuideArrow->GetNode().Find("Image")->CanvasRect(), kArrowBob));
  }
  // A move on the board is read against the whole board: the text keeps clear of all of it where
  // the screen leaves room, else of the target alone.
  const Ref<Node> board = targetRect->Parent();
  if (handType != eGuideBattleOperate::None && board) {
    const Rect whole = board->CanvasRect();
    if (PlaceClearOf(text, {glm::min(kept.min, whole.min), glm::max(kept.max, whole.max)})) return;
    text.SetPosition(place);
  }
  PlaceClearOf(text, kept);
}

bool Window_GuideMask::Narrow(Node& text, float share) const {
  HOTFIX_RETURN(this, text, share);
  if (&text == GuideText2.Get()) {
    GuideText2->SetWidth(text2Width * share);
  } else if (&text == GuideText1.Get() && text1Wrap) {
    const float one_line =
        std::min(text1Widest, text1Wrap->GetNode().Get<Label>()->PreferredWidth());
    text1Wrap->SetMaxWidth(share < 1 ? one_line * share : text1Widest);
  } else {
    return false;
  }
  RebuildLayoutNow(text);
  return true;
}

bool Window_GuideMask::PlaceClearOf(Node& text, Rect kept) const {
  HOTFIX_RETURN(this, text, kept);
  // What the box names, which it stands within reach of: the target, the texts and badges that it
  // carries and all that its arrow passes over in its bob.
  Rect named = kept;
  if (!kept.IsEmpty() && targetRect && targetRect->IsActiveInTree()) {
    named = WithOwnTexts(*targetRect);
    for (const Rect& badge : BadgesOver(*targetRect)) named = Union(named, badge);
    if (GuideArrowRect->IsActive()) named = Union(named, ArrowTf->Find("Sweep")->CanvasRect());
  }
  if (!kept.IsEmpty()) kept = Grown(kept, kTextGap);
  const Rect screen = ViewRoot()->CanvasRect();
  const Rect asked = DrawnPart(text).value_or(text.CanvasRect());
  const auto move_by = [&](Vec2 by) {
    text.SetCanvasPosition(text.CanvasPosition() + by);
    return true;
  };
  // A box over a dialog stays off its frame and the ornaments at its corners.
  const std::optional<FramedPanel> framed = targetRect && targetRect->IsActiveInTree()
                                                ? FramedPanelUnder(*targetRect, screen)
                                                : std::nullopt;
  const auto in_reach = [&](const Rect& at) {
    return GapBetween(at, named) <= kReach * at.Height();
  };
  // A place first has to leave in sight what the player taps or reads a number by as well as the
  // words, standing a gap off those: buttons, cells, map nodes, badges and icons. Where no place
  // does, the words alone. With `nearOnly`, a place also stands within reach of what the box names.
  std::optional<float> best;
  const auto clear_place = [&](bool spareMarks, bool nearOnly) {
    const auto wordsUnder = [&](const Rect& at) {
      return CoveredArea(spareMarks ? Grown(at, kTextGap) : at, wordsInSight);
    };
    const auto clear = [&](const Rect& at) {
      return !at.Overlaps(kept) && (!nearOnly || in_reach(at)) && wordsUnder(at) == 0 &&
             (!spareMarks ||
              (CoveredArea(at, marksInSight) == 0 && (!framed || LeftClear(*framed, at))));
    };
    // Where the place taken stands far from the target, and a clear one much nearer, the box goes
    // to the nearest, such as from the middle of the city down to the button of its bar.
    const auto keep_near = [&] {
      if (kept.IsEmpty()) return true;
      const Rect box = DrawnPart(text).value_or(text.CanvasRect());
      const float gap = GapBetween(box, kept);
      if (gap <= kNearEnough) return true;
      std::optional<Vec2> nearest;
      float nearestGap = 0;
      for (float y = screen.min.y - box.min.y; y <= screen.max.y - box.max.y; y += kFreeStep) {
        for (float x = screen.min.x - box.min.x; x <= screen.max.x - box.max.x; x += kFreeStep) {
          const Vec2 by{x, y};
          const Rect moved = Moved(box, by);
          const float near = GapBetween(moved, kept);
          if (nearest && (near > nearestGap ||
                          (near == nearestGap && glm::length(by) >= glm::length(*nearest))))
            continue;
          if (!clear(moved)) continue;
          nearest = by;
          nearestGap = near;
        }
      }
      if (nearest && nearestGap + kNearEnough < gap) move_by(*nearest);
      return true;
    };
    // Where it covers neither the target nor a word, it stays at its step's place.
    if (clear(asked)) return keep_near();
    // Else it keeps its step's height and goes along that row, at its width and then narrower,
    // over more lines, to the place nearest the step's that covers neither.
    for (const float share : kRowWidths) {
      if (share < 1 && (&text != GuideText1.Get() || !Narrow(text, share))) break;
      const Rect box = DrawnPart(text).value_or(text.CanvasRect());
      const Vec2 centred = asked.Center() - box.Center();
      std::optional<float> nearest;
      for (float x = screen.min.x - box.min.x; x <= screen.max.x - box.max.x; x += kPlaceStep) {
        if (!clear(Moved(box, {x, centred.y}))) continue;
        if (!nearest || std::abs(x - centred.x) < std::abs(*nearest - centred.x)) nearest = x;
      }
      if (nearest) return move_by({*nearest, centred.y}) && keep_near();
    }
    Narrow(text, 1);
    // Else, above or below, the nearest place that covers neither; where there is none, the place
    // that hides least of the words without touching the target or its arrow, a place further
    // from the step's having to hide clearly less to be taken. Such a place hides no caption of a
    // button of the target's window, which may be what the player taps next, unless every place
    // does.
    best.reset();
    std::pair<bool, float> bestCost;
    bool spareButtons = true;
    const auto consider = [&](float shift) {
      const Rect moved = Moved(asked, {0, shift});
      if (moved.Overlaps(kept) || (nearOnly && !in_reach(moved))) return;
      if (spareButtons && CoveredArea(moved, buttonWordsInSight) > 0) return;
      if (spareMarks && CoveredArea(moved, marksInSight) > 0) return;
      if (spareMarks && framed && !LeftClear(*framed, moved)) return;
      const float hidden = wordsUnder(moved);
      const std::pair cost{hidden > 0, std::abs(shift) * kCostPerUnitMoved + hidden};
      if (!best || cost < bestCost) {
        best = shift;
        bestCost = cost;
      }
    };
    for (const bool spare : {true, false}) {
      spareButtons = spare;
      consider(0);
      for (float shift = kPlaceStep;
           asked.min.y - shift >= screen.min.y || asked.max.y + shift <= screen.max.y;
           shift += kPlaceStep) {
        if (asked.min.y - shift >= screen.min.y) consider(-shift);
        if (asked.max.y + shift <= screen.max.y) consider(shift);
      }
      if (best) break;
    }
    if (best && !bestCost.first) return move_by({0, *best}) && keep_near();
    // Else, where the screen is crowded, the place anywhere on it nearest the step's that covers
    // none of them, at its width and then narrower, over more lines: between the side buttons
    // over the city, or over the pictures of a window.
    for (const float share : kRowWidths) {
      if (share < 1 && !Narrow(text, share)) break;
      const Rect box = DrawnPart(text).value_or(text.CanvasRect());
      const Vec2 centred = asked.Center() - box.Center();
      std::optional<Vec2> nearest;
      for (float y = screen.min.y - box.min.y; y <= screen.max.y - box.max.y; y += kFreeStep) {
        for (float x = screen.min.x - box.min.x; x <= screen.max.x - box.max.x; x += kFreeStep) {
          const Vec2 by{x, y};
          if (nearest && glm::length(by - centred) >= glm::length(*nearest - centred)) continue;
          if (clear(Moved(box, by))) nearest = by;
        }
      }
      if (nearest) return move_by(*nearest) && keep_near();
    }
    Narrow(text, 1);
    return false;
  };
  // Where no place within reach covers nothing, the one within reach that covers the least: with
  // `spareWords`, of the cards and icons, leaving every word and the target's panel's frame, and
  // with `spareTapped` those of the target's window, which the player may tap next; else of the
  // words, and with `spareButtons` none of the buttons' captions. A place farther from the target
  // has to cover clearly less to be taken: going the whole reach is worth half the box. At its
  // width and then narrower, over more lines; the nearest the step's of places alike.
  const auto least_covered = [&](bool spareWords, bool spareButtons, bool spareTapped = false) {
    std::optional<std::pair<float, float>> bestCost;
    float bestShare = 1;
    Vec2 bestBy;
    for (const float share : kRowWidths) {
      if (share < 1 && !Narrow(text, share)) break;
      const Rect box = DrawnPart(text).value_or(text.CanvasRect());
      const Vec2 centred = asked.Center() - box.Center();
      const float area = box.Width() * box.Height();
      const float reach = kReach * box.Height();
      // The steps of the walk, and the places flush against what the box keeps clear of, which a
      // step may pass over where the room beside the target is barely the box's size.
      const auto steps = [&](float first, float last, float before, float after) {
        std::vector<float> at;
        for (float by = first; by <= last; by += kFreeStep) at.push_back(by);
        for (const float flush : {before, after})
          if (flush >= first && flush <= last) at.push_back(flush);
        return at;
      };
      const std::vector<float> ys = steps(screen.min.y - box.min.y, screen.max.y - box.max.y,
                                          kept.min.y - box.max.y, kept.max.y - box.min.y);
      const std::vector<float> xs = steps(screen.min.x - box.min.x, screen.max.x - box.max.x,
                                          kept.min.x - box.max.x, kept.max.x - box.min.x);
      for (const float y : ys) {
        for (const float x : xs) {
          const Vec2 by{x, y};
          const Rect moved = Moved(box, by);
          if (!in_reach(moved) || moved.Overlaps(kept)) continue;
          if (spareButtons && CoveredArea(moved, buttonWordsInSight) > 0) continue;
          float covered = CoveredArea(moved, wordsInSight);
          if (spareWords) {
            if (covered > 0 || (framed && !LeftClear(*framed, moved))) continue;
            if (spareTapped && CoveredArea(moved, tappedMarksInSight) > 0) continue;
            covered = CoveredArea(moved, marksInSight);
          }
          const std::pair cost{covered / area + kFartherCost * GapBetween(moved, named) / reach,
                               glm::length(by - centred)};
          if (!bestCost || cost < *bestCost) {
            bestCost = cost;
            bestShare = share;
            bestBy = by;
          }
        }
      }
    }
    Narrow(text, bestShare);
    return bestCost && move_by(bestBy);
  };
  if (!kept.IsEmpty() &&
      (clear_place(true, true) || least_covered(true, true, true) || least_covered(true, true) ||
       least_covered(false, true) || least_covered(false, false)))
    return true;
  // Only where the screen leaves no room within reach does the box go further, to the nearest
  // place that covers nothing.
  if (clear_place(true, false) || clear_place(false, false)) return true;
  // No place is clear of the target: the step's own place stays.
  if (!best) return false;
  return move_by({0, *best});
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
  if (!targetRect) {
    // A text that points at nothing follows the words of the window beneath it as it opens.
    if (texts && WordsInSight() != wordsInSight) KeepTextsClear();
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
    if (texts && targetRect->IsActiveInTree() && WordsInSight() != wordsInSight) {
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
