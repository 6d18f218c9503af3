#include "home/ui/scene/scene_overlay.h"

#include <algorithm>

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
  if (self->target_) self->OnLateUpdate();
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
  for (const Ref<Node>& other : clear_of_) {
    if (!other || !other->IsActiveInTree()) continue;
    const Rect box = DrawnBox(GetNode());
    const Rect theirs = DrawnBox(*other);
    if (!box.Overlaps(theirs)) continue;
    const float up = theirs.max.y - box.min.y;
    const float down = theirs.min.y - box.max.y;
    const float shift = up < -down ? up : down;
    GetNode().SetCanvasPosition(GetNode().CanvasPosition() + Vec2{0, shift});
  }
}
