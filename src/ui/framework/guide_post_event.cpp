#include "ui/framework/guide_post_event.h"

#include "engine/graphics/raycast.h"
#include "engine/input/event_router.h"
#include "ui/framework/tip_manager.h"

namespace {

// A tap on one of these would close the window along with its tip.
bool IsWindowBackdrop(const Node& node) {
  return node.Name() == "ModalBlocker" || node.Name() == "GameButton_BlackBg";
}

}  // namespace

void GuidePostEvent::OnPointerDown(const PointerEvent& event) {
  TipManager::HideAllTips();
  GetNode().SetActive(false);
  const Ref<Node> beneath = Raycast(event.position);
  if (beneath && !IsWindowBackdrop(*beneath)) Service<EventRouter>().PassPressOn();
}
