#include "home/ui/scene/scene_overlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "config/global_constants.h"
#include "script/hot_fix.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/screen_move_ctl.h"

namespace {

constexpr char kOverlay[] = "ScreenContainer";
constexpr char kBars[] = "BuildingTimeContainer";
constexpr char kBalloons[] = "BuildingBalloonContainer";
constexpr char kFlights[] = "ResourceHarveContainer";

// Below the main menu; the flights above the windows, whose counters some of them fly to.
constexpr int kOverlayOrder = 7;
constexpr int kFlightOrder = 30;

Ref<Node> Container(std::string_view name) {
  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::ScreenLayer);
  Ref<Node> overlay = layer->FindPath(kOverlay);
  if (!overlay) {
    overlay = Node::Create(kOverlay, layer);
    CanvasUIHelper::SetCanvasOrderInLayer(overlay, kOverlayOrder);
    Node::Create(kBars, overlay);
    Node::Create(kBalloons, overlay);
    CanvasUIHelper::SetCanvasOrderInLayer(Node::Create(kFlights, overlay), kFlightOrder);
  }
  return overlay->FindPath(name);
}

// In canvas space, what a node and its shown children draw: a follower is often a point that holds
// its pictures.
Rect DrawnBox(Node& node) {
  Rect box = node.CanvasRect();
  for (const auto& child : node.PeekChildren()) {
    if (!child->IsActive()) continue;
    const Rect part = child->CanvasRect();
    box = {glm::min(box.min, part.min), glm::max(box.max, part.max)};
  }
  return box;
}

// How far up or down `box` moves, the shorter way, to meet none of `in_way`: 0 where it meets none.
float ShiftClearOf(const Rect& box, const std::vector<Rect>& in_way) {
  // A hair of room, so that one laid edge to edge on another does not count as meeting it.
  constexpr float kTouch = 0.01F;
  const auto meets_one = [&](float shift) {
    const Rect moved{box.min + Vec2{kTouch, shift + kTouch},
                     box.max + Vec2{-kTouch, shift - kTouch}};
    return std::ranges::any_of(in_way, [&](const Rect& theirs) { return moved.Overlaps(theirs); });
  };
  if (!meets_one(0)) return 0;
  // Each place it may go lies just over or just under one of them; above them all there is always
  // room. The nearer wins, and of two as near the higher, away from the building under it.
  float best = std::numeric_limits<float>::infinity();
  for (const Rect& theirs : in_way) {
    for (const float shift : {theirs.max.y - box.min.y, theirs.min.y - box.max.y}) {
      const bool nearer =
          std::abs(shift) < std::abs(best) || (std::abs(shift) == std::abs(best) && shift > best);
      if (nearer && !meets_one(shift)) best = shift;
    }
  }
  return best;
}

// What every follower that keeps clear of others keeps clear of as well.
std::vector<Ref<Node>>& SharedObstacles() {
  static std::vector<Ref<Node>> nodes;
  return nodes;
}

}  // namespace

Ref<Node> SceneOverlay::Bars() {
  HOTFIX_RETURN(nullptr);
  return Container(kBars);
}
Ref<Node> SceneOverlay::Balloons() {
  HOTFIX_RETURN(nullptr);
  return Container(kBalloons);
}
Ref<Node> SceneOverlay::Flights() {
  HOTFIX_RETURN(nullptr);
  return Container(kFlights);
}

float SceneZoom() {
  const AspectRatioInfo& shape = LayerManager::Instance().UIAspectRatioInfo;
  const Ref<ScreenMoveCtl>& view = GlobalConstants::Instance().ScreenMoveCtl;
  return view ? view->CurrentScale / (shape.IsEnlargeWidth ? 1 : shape.EnlargeMultiple) : 1;
}

void SceneFollower::Attach(Node& follower, Ref<Node> target, Vec2 offset, bool zooms,
                           bool keeps_in_view) {
  HOTFIX(nullptr, follower, target, offset, zooms, keeps_in_view);
  const Ref<SceneFollower> self = follower.GetOrAdd<SceneFollower>();
  self->target_ = std::move(target);
  self->offset_ = offset;
  self->zooms_ = zooms;
  self->keeps_in_view_ = keeps_in_view;
  self->OnLateUpdate();
}

void SceneFollower::KeepClearOf(Node& follower, std::vector<Ref<Node>> others) {
  HOTFIX(nullptr, follower, others);
  const Ref<SceneFollower> self = follower.GetOrAdd<SceneFollower>();
  self->clear_of_ = std::move(others);
  self->keeps_clear_ = true;
  if (self->target_) self->OnLateUpdate();
}

void SceneFollower::KeepAllClearOf(std::vector<Ref<Node>> nodes) {
  HOTFIX(nullptr, nodes);
  SharedObstacles() = std::move(nodes);
}

float SceneFollower::ShiftOffWhatAllKeepClearOf(Node& node) {
  HOTFIX_RETURN(nullptr, node);
  std::vector<Rect> in_way;
  for (const Ref<Node>& shared : SharedObstacles()) {
    if (shared && shared->IsActiveInTree()) in_way.push_back(DrawnBox(*shared));
  }
  return ShiftClearOf(DrawnBox(node), in_way);
}

void SceneFollower::OnLateUpdate() {
  HOTFIX(this);
  if (!target_) return GetNode().Destroy();
  GetNode().SetWorldPosition(target_->WorldPosition() + offset_ * (zooms_ ? SceneZoom() : 1));
  if (keeps_in_view_) {
    const Rect screen = LayerManager::GetLayerContainer(LayerType::ScreenLayer)->CanvasRect();
    const float at = target_->CanvasPosition().x;
    if (at >= screen.min.x && at <= screen.max.x) {
      const Rect box = DrawnBox(GetNode());
      const float shift =
          std::max(screen.min.x - box.min.x, 0.0F) - std::max(box.max.x - screen.max.x, 0.0F);
      if (shift != 0) GetNode().SetCanvasPosition(GetNode().CanvasPosition() + Vec2{shift, 0});
    }
  }
  if (!keeps_clear_) return;
  std::vector<Rect> in_way;
  for (const Ref<Node>& other : clear_of_) {
    if (other && other->IsActiveInTree()) in_way.push_back(DrawnBox(*other));
  }
  for (const Ref<Node>& shared : SharedObstacles()) {
    if (shared && shared->IsActiveInTree()) in_way.push_back(DrawnBox(*shared));
  }
  const float shift = ShiftClearOf(DrawnBox(GetNode()), in_way);
  if (shift != 0) GetNode().SetCanvasPosition(GetNode().CanvasPosition() + Vec2{0, shift});
}
