#include "home/ui/scene/face_give_way.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/controls/control.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/node.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"

namespace {

// In canvas space, what the face's shown buttons draw, with what they hold, such as the name under
// an icon, which may reach past the button's own box.
std::vector<Rect> CollectButtons() {
  std::vector<Rect> buttons;
  const Ref<Node> face = LayerManager::GetLayerContainer(LayerType::FaceLayer);
  if (!face) return buttons;
  face->Walk([&](Node& node) {
    if (!node.IsActiveInTree() || !node.Peek<Control>()) return;
    node.Walk([&](Node& inner) {
      if (inner.IsActiveInTree() && inner.Peek<Graphic>()) buttons.push_back(inner.CanvasRect());
    });
  });
  return buttons;
}

// Gathered once a frame for all that give way.
const std::vector<Rect>& Buttons() {
  static std::int64_t gathered = -1;
  static std::vector<Rect> buttons;
  if (std::exchange(gathered, Clock::Frame()) != Clock::Frame()) buttons = CollectButtons();
  return buttons;
}

bool UnderAButton(Node& part) {
  const std::vector<Rect>& buttons = Buttons();
  bool under = false;
  part.Walk([&](Node& node) {
    if (under || !node.IsActiveInTree() || !node.Peek<Graphic>()) return;
    const Rect drawn = node.CanvasRect();
    under =
        std::ranges::any_of(buttons, [&](const Rect& button) { return button.Overlaps(drawn); });
  });
  return under;
}

}  // namespace

void FaceGiveWay::OnCreate() {
  HOTFIX(this);
  group_ = GetNode().Get<CanvasGroup>();
  if (!group_) group_ = GetNode().Add<CanvasGroup>();
}

void FaceGiveWay::OnUpdate() {
  HOTFIX(this);
  group_->SetAlpha(UnderAButton(GetNode()) ? 0 : 1);
}
