#include "home/ui/scene/face_give_way.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/guide_facts.h"
#include "engine/base/clock.h"
#include "engine/base/function_ref.h"
#include "engine/base/geometry.h"
#include "engine/controls/control.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"

namespace {

// In canvas space, where a graphic draws: a text only where its lines are, which may be much less
// than its box, as a short caption under a wide button's icon.
Rect DrawnRect(Node& node) {
  const Label* label = node.Peek<Label>();
  if (!label) return node.CanvasRect();
  const PlacedText placed{label->Shown(), node.LocalRect(), label->Alignment()};
  std::optional<Rect> drawn;
  for (const TextLine& line : placed.layout.lines) {
    if (line.width <= 0) continue;
    const Vec2 corner = placed.CornerOf(line);
    const Rect rect =
        node.ToCanvas().Apply(Rect{corner - Vec2(0, line.Height()), corner + Vec2(line.width, 0)});
    drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
  }
  return drawn.value_or(Rect{node.CanvasRect().Center(), node.CanvasRect().Center()});
}

// In canvas space, what the shown buttons under `root` draw, with what they hold, such as the name
// under an icon, which may reach past the button's own box.
void CollectButtonsOf(Node& root, std::vector<Rect>& buttons) {
  root.Walk([&](Node& node) {
    if (!node.IsActiveInTree() || !node.Peek<Control>()) return;
    node.Walk([&](Node& inner) {
      if (inner.IsActiveInTree() && inner.Peek<Graphic>()) buttons.push_back(DrawnRect(inner));
    });
  });
}

// What the guide's arrow sweeps over as it bobs, where it shows.
void CollectArrowSweeps(std::vector<Rect>& sweeps) {
  const Ref<Node> guide = LayerManager::GetLayerContainer(LayerType::GuideLayer);
  if (!guide) return;
  guide->Walk([&](Node& node) {
    if (node.IsActiveInTree() && node.Peek<CityGivesWay>()) sweeps.push_back(node.CanvasRect());
  });
}

// Those of the face, and of the windows shown over the city that dim nothing beneath them, as the
// chosen building's row of actions; and the sweep of the guide's arrow.
std::vector<Rect> CollectButtons() {
  std::vector<Rect> buttons;
  if (const Ref<Node> face = LayerManager::GetLayerContainer(LayerType::FaceLayer))
    CollectButtonsOf(*face, buttons);
  CollectArrowSweeps(buttons);
  WindowNavigator& windows = WindowManager::Navigator();
  for (const int id : windows.ActiveWindows()) {
    const Ptr<WindowData> data = windows.GetWindowData(id);
    if (!data->IsClear || data->HasModal || !data->Content) continue;
    if (const Ref<Node> root = data->Content->ViewRoot()) CollectButtonsOf(*root, buttons);
  }
  return buttons;
}

struct FaceButtons {
  std::vector<Rect> rects;
  // Counts the changes of `rects`.
  std::int64_t changes = 0;
};

// The face moves only as it slides in or away, so a look every few frames, for all that give way,
// is soon enough.
const FaceButtons& Buttons() {
  constexpr std::int64_t kGatherFrames = 4;
  static std::int64_t gathered = -kGatherFrames;
  static FaceButtons buttons;
  const std::int64_t frame = Clock::Frame();
  // A clock that starts again, as a new game's does, looks at once.
  if (frame >= gathered && frame - gathered < kGatherFrames) return buttons;
  gathered = frame;
  std::vector<Rect> now = CollectButtons();
  if (now != buttons.rects) {
    buttons.rects = std::move(now);
    ++buttons.changes;
  }
  return buttons;
}

// In canvas space, what a node and all within it draw.
void CollectDrawn(Node& node, std::vector<Rect>& drawn) {
  node.Walk([&](Node& inner) {
    if (inner.IsActiveInTree() && inner.Peek<Graphic>()) drawn.push_back(DrawnRect(inner));
  });
}

bool UnderAButton(const std::vector<Rect>& drawn, const std::vector<Rect>& buttons) {
  return std::ranges::any_of(drawn, [&](const Rect& part) {
    return std::ranges::any_of(buttons, [&](const Rect& button) { return button.Overlaps(part); });
  });
}

bool UnderAButton(Node& part, const std::vector<Rect>& buttons) {
  std::vector<Rect> drawn;
  CollectDrawn(part, drawn);
  return UnderAButton(drawn, buttons);
}

bool AnyOverlaps(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  return std::ranges::any_of(some, [&](const Rect& one) {
    return std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); });
  });
}

// Whether the guide's box or the sweep of its arrow lies over what `node` draws, unless it holds
// the guide's target or lies within it.
bool UnderTheGuide(const Node& node, const std::vector<Rect>& drawn) {
  const Ref<Node> guide = LayerManager::GetLayerContainer(LayerType::GuideLayer);
  if (!guide || drawn.empty()) return false;
  std::vector<Rect> over;
  guide->Walk([&](Node& part) {
    if (part.IsActiveInTree() && (part.Peek<CityGivesWay>() || part.Peek<BubblesGiveWay>()))
      over.push_back(part.CanvasRect());
  });
  if (over.empty()) return false;
  const Ref<Node> target = GuideFacts::Instance().GetGuideTf();
  if (target && (target->IsWithin(node) || node.IsWithin(*target))) return false;
  return AnyOverlaps(drawn, over);
}

// The face's shown buttons, each with what it holds, such as its badge, but not the buttons within
// it, which go with it.
void VisitFaceButtons(Node& node, FunctionRef<void(Node&)> visit) {
  for (const std::unique_ptr<Node>& child : node.PeekChildren()) {
    if (!child->IsActiveInTree()) continue;
    if (child->Peek<Control>()) {
      visit(*child);
    } else {
      VisitFaceButtons(*child, visit);
    }
  }
}

}  // namespace

void FaceGiveWay::OnCreate() {
  HOTFIX(this);
  static std::int64_t created = 0;
  turn_ = created++;
  group_ = GetNode().Get<CanvasGroup>();
  if (!group_) group_ = GetNode().Add<CanvasGroup>();
}

void FaceGiveWay::OnUpdate() {
  HOTFIX(this);
  // What it shows may change in place too, as a level sign's upgrade arrow comes and goes.
  constexpr std::int64_t kLookAnyway = 15;
  const FaceButtons& buttons = Buttons();
  // Where what it shows is drawn, so that a part that comes back, as a workshop's invitation once
  // its building is let go, is looked at in its place at once.
  std::vector<Rect> drawn;
  CollectDrawn(GetNode(), drawn);
  // The guide's box moves as its step places it, so one that gives way to it looks each frame.
  const bool to_guide = GetNode().Peek<GivesWayToTheGuide>() != nullptr;
  const bool under_guide = to_guide && UnderTheGuide(GetNode(), drawn);
  if (drawn == drawn_ && buttons.changes == buttons_seen_ && under_guide == under_guide_ &&
      (Clock::Frame() + turn_) % kLookAnyway != 0) {
    return;
  }
  buttons_seen_ = buttons.changes;
  group_->SetAlpha(under_guide || UnderAButton(drawn, buttons.rects) ? 0 : 1);
  if (to_guide && under_guide != under_guide_) {
    group_->SetInteractable(!under_guide);
    group_->SetBlocksRaycasts(!under_guide);
  }
  under_guide_ = under_guide;
  drawn_ = std::move(drawn);
}

void FaceStandsAside::OnLateUpdate() {
  HOTFIX(this);
  std::vector<Rect> shown;
  CollectDrawn(GetNode(), shown);
  ShowAll();
  const Ref<Node> face = LayerManager::GetLayerContainer(LayerType::FaceLayer);
  if (!face || shown.empty()) return;
  VisitFaceButtons(*face, [&](Node& button) {
    std::vector<Rect> drawn;
    CollectDrawn(button, drawn);
    if (AnyOverlaps(drawn, shown)) Hide(button);
  });
}

void ButtonsStandAside::OnDisable() {
  HOTFIX(this);
  ShowAll();
}

void ButtonsStandAside::OnDestroy() {
  HOTFIX(this);
  ShowAll();
}

void ButtonsStandAside::Hide(Node& button) {
  HOTFIX(this, button);
  const Ref<CanvasGroup> group = button.GetOrAdd<CanvasGroup>();
  hidden_.push_back({group, group->Alpha(), group->IsInteractable(), group->BlocksRaycasts()});
  group->SetAlpha(0);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
}

// Each as it was before, whatever else has become of it.
void ButtonsStandAside::ShowAll() {
  HOTFIX(this);
  for (const Hidden& each : std::exchange(hidden_, {})) {
    if (!each.group) continue;
    each.group->SetAlpha(each.alpha);
    each.group->SetInteractable(each.interactable);
    each.group->SetBlocksRaycasts(each.blocks);
  }
}

namespace {

// The buttons of the rows that give way to the guide's arrow, each with what it holds.
void VisitRowsGivingWay(FunctionRef<void(Node&)> visit) {
  const Ref<Node> face = LayerManager::GetLayerContainer(LayerType::FaceLayer);
  if (!face) return;
  face->Walk([&](Node& row) {
    if (!row.IsActiveInTree() || !row.Peek<RowGivesWayToTheArrow>()) return;
    for (const std::unique_ptr<Node>& child : row.PeekChildren()) {
      if (child->IsActiveInTree() && child->Peek<Control>()) visit(*child);
    }
  });
}

bool HoldsTheGuidesTarget(const Node& button) {
  const Ref<Node> target = GuideFacts::Instance().GetGuideTf();
  return target && target->IsWithin(button);
}

}  // namespace

void RowGivesWayToTheArrow::OnLateUpdate() {
  HOTFIX(this);
  ShowAll();
  std::vector<Rect> sweeps;
  CollectArrowSweeps(sweeps);
  if (sweeps.empty()) return;
  for (const std::unique_ptr<Node>& child : GetNode().PeekChildren()) {
    Node& button = *child;
    if (!button.IsActiveInTree() || !button.Peek<Control>() || HoldsTheGuidesTarget(button) ||
        !UnderAButton(button, sweeps))
      continue;
    Hide(button);
  }
}

std::vector<Rect> ButtonsGivingWayToTheArrow(const Node* target) {
  std::vector<Rect> buttons;
  VisitRowsGivingWay([&](Node& button) {
    if (target && target->IsWithin(button)) return;
    std::vector<Rect> drawn;
    CollectDrawn(button, drawn);
    if (drawn.empty()) return;
    Rect whole = drawn.front();
    for (const Rect& part : drawn)
      whole = {glm::min(whole.min, part.min), glm::max(whole.max, part.max)};
    buttons.push_back(whole);
  });
  return buttons;
}

float FaceReachFromBelow(float left, float right) {
  float reach = -ScreenSize().y / 2;
  const Ref<Node> face = LayerManager::GetLayerContainer(LayerType::FaceLayer);
  if (!face) return reach;
  VisitFaceButtons(*face, [&](Node& button) {
    std::vector<Rect> drawn;
    CollectDrawn(button, drawn);
    for (const Rect& part : drawn) {
      if (part.max.y < 0 && part.max.x > left && part.min.x < right)
        reach = std::max(reach, part.max.y);
    }
  });
  return reach;
}

bool UnderTheGuidesArrow(Node& part) {
  std::vector<Rect> sweeps;
  CollectArrowSweeps(sweeps);
  return !sweeps.empty() && UnderAButton(part, sweeps);
}
