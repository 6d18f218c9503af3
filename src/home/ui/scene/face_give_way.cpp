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

bool UnderAButton(Node& part, const std::vector<Rect>& buttons) {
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
  static std::int64_t created = 0;
  turn_ = created++;
  group_ = GetNode().Get<CanvasGroup>();
  if (!group_) group_ = GetNode().Add<CanvasGroup>();
}

void FaceGiveWay::OnUpdate() {
  HOTFIX(this);
  // What it shows may change in place too, as a level sign's upgrade arrow comes and goes.
  constexpr std::int64_t kLookAnyway = 15;
  constexpr Rect kUnit{{0, 0}, {1, 1}};
  const FaceButtons& buttons = Buttons();
  const Rect placed = GetNode().ToCanvas().Apply(kUnit);
  if (placed == placed_ && buttons.changes == buttons_seen_ &&
      (Clock::Frame() + turn_) % kLookAnyway != 0) {
    return;
  }
  placed_ = placed;
  buttons_seen_ = buttons.changes;
  group_->SetAlpha(UnderAButton(GetNode(), buttons.rects) ? 0 : 1);
}
