#include "ui/framework/guide_post_event.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_router.h"
#include "engine/input/handlers.h"
#include "engine/scene/fields.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/widgets/buttons/button_scale.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/polygon_button.h"
#include "ui/widgets/buttons/spotlight_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

GuidePostEvent::NodeTest is_map_object = nullptr;

// Nothing behind a window's modal layer is touched.
bool EndsThePass(const Node& node) {
  return node.Name() == "ModalBlocker" || node.Name() == "GameButton_BlackBg";
}

// A window covers what lies beneath it: the windows under it, the bars and the screen. Once a pass
// has reached one window it ends where that window ends, as a direct tap on the window would never
// reach past it: a tap on a page's field must not press the bar's button that the page hides. The
// window that holds the carrier, a notice that lets a tap beside it through, covers nothing.
class WindowStack {
 public:
  explicit WindowStack(const Node& carrier) : carrier_(&LayerManager::WindowOf(carrier)) {}

  bool Ends(const Node& node) {
    const Node& window = LayerManager::WindowOf(node);
    if (reached_) return reached_ != &window;
    if (&window != carrier_ && layer_ && window.PeekParent() == layer_.Get()) reached_ = &window;
    return false;
  }

 private:
  Ref<Node> layer_ = LayerManager::GetLayerContainer(LayerType::WindowLayer);
  const Node* carrier_;
  const Node* reached_ = nullptr;
};

bool IsMapObject(const Node& node) {
  if (!is_map_object) return false;
  const Ref<Node> parent = node.Parent();
  return is_map_object(node) || (parent && is_map_object(*parent));
}

// The control that a hit graphic belongs to, as a direct touch would find it: a button's face may
// be a child of its node.
template <class Control>
Ref<Control> ControlOf(const Ref<Node>& node) {
  const Ref<Node> handler = FindHandler(node, PointerEvent::kDown);
  return handler ? handler->Get<Control>() : nullptr;
}

// The toggle that a tap on `node` is for: the one that takes the press there, or the one that holds
// the graphic that does, as a tab holds the face that chooses it for its window.
Ref<Toggle> ToggleOf(const Ref<Node>& node) {
  const Ref<Node> handler = FindHandler(node, PointerEvent::kDown);
  return handler ? handler->GetInParents<Toggle>() : nullptr;
}

// The control that a direct tap on `node` would click, when it is none that the pass already
// handles as a game button, a toggle or a map's region: a button of another kind, a drop-down list
// or a graphic that listens for clicks.
Ref<Node> ClickedControlOf(const Ref<Node>& node) {
  const Ref<Node> handler = FindHandler(node, PointerEvent::kDown);
  if (!handler || handler->Get<GameButton>() || handler->GetInParents<Toggle>() ||
      handler->Get<PolygonButton>()) {
    return nullptr;
  }
  const Ref<UIEventListener> listener = handler->Get<UIEventListener>();
  const bool clicks = handler->Get<Button>() || handler->Get<SpotlightButton>() ||
                      handler->Get<Dropdown>() ||
                      (listener && (listener->onClick || listener->onClickWithParam));
  return clicks ? handler : nullptr;
}

// The press look of a button that does not play its own.
Ref<ButtonScale1> PressScaleOf(const GameButton& button) {
  return button.IsPlayAnim ? nullptr : button.GetNode().Get<ButtonScale1>();
}

// The recycling list whose viewport `node` is. A viewport seldom has a graphic of its own, so what
// a touch hits there is mostly the area that the list spreads over itself.
Ref<ScrollViewLoop> RecyclingListOf(const Node& node) {
  if (const Ref<ScrollViewLoop> list = node.Get<ScrollViewLoop>()) return list;
  const Ref<Node> parent = node.Parent();
  return parent && node.Name() == "Viewport" ? parent->Get<ScrollViewLoop>() : nullptr;
}

}  // namespace

void GuidePostEvent::SetMapObjectTest(NodeTest test) { is_map_object = test; }

void GuidePostEvent::Describe(Fields& fields) { fields("reaches-map", reaches_map_); }

void GuidePostEvent::OnPointerDown(const PointerEvent& event) {
  TipManager::HideAllTipsForPress();
  pressed_.clear();
  WindowStack windows(GetNode());
  bool focused = false;
  map_pressed_ = nullptr;
  for (const Ref<Node>& node : RaycastAll(event.position)) {
    if (!node || node == event.hit) continue;
    if (EndsThePass(*node) || windows.Ends(*node)) return;
    if (IsMapObject(*node)) {
      // The graphic hit may be a part of the object, which takes the press on its own node.
      if (reaches_map_ && !map_pressed_) {
        map_pressed_ = FindHandler(node, PointerEvent::kDown);
        Deliver(map_pressed_, PointerEvent::kDown, event);
      }
      continue;
    }
    // The focus goes where a direct press would give it, so that a drop-down list opened through
    // the carrier closes when the next press lands elsewhere.
    if (!std::exchange(focused, true)) {
      Service<EventRouter>().SetFocus(NearestWithHandler<FocusHandler>(node));
    }
    if (const Ref<GameButton> button = ControlOf<GameButton>(node)) {
      if (const Ref<ButtonScale1> scale = PressScaleOf(*button)) scale->OnPointerDown();
      return;
    }
    if (Deliver(node, PointerEvent::kDown, event)) pressed_.push_back(node);
  }
}

// The pass may close the carrier's own window, so what follows it is taken first.
void GuidePostEvent::OnPointerUp(const PointerEvent& event) {
  const Action passed = on_passed_;
  PassEvent(event, PointerEvent::kUp);
  TipManager::EndPress();
  passed();
}

void GuidePostEvent::PassEvent(const PointerEvent& data, PointerEvent::Kind function) {
  GetNode().SetActive(false);
  pressed_.clear();
  // The object of a map that took the press has the event first, wherever it falls, as from a
  // direct tap: its release makes its tap.
  const Ref<Node> map = std::exchange(map_pressed_, nullptr);
  if (map) Deliver(map, function, data);
  WindowStack windows(GetNode());
  std::vector<Ref<Toggle>> toggles;
  bool region_clicked = false;
  for (const Ref<Node>& node : RaycastAll(data.position)) {
    if (!node) continue;
    if (EndsThePass(*node)) return;
    if (node == data.hit || node == map) continue;
    if (windows.Ends(*node)) return;
    if (const Ref<GameButton> button = ControlOf<GameButton>(node)) {
      button->ResetButton();
      button->ExecuteClickEvent();
      // The click may have closed its window.
      if (button) Deliver(button->GetNode(), function, data);
      if (!button) return;
      if (const Ref<ButtonScale1> scale = PressScaleOf(*button)) scale->OnPointerUp();
      return;
    }
    // Any other control that a direct tap would click gets the click, if the release still falls
    // on it, and ends the pass as a game button does; unless a region has had the click, or it is
    // an object of a map, which gets the release alone.
    if (const Ref<Node> control = ClickedControlOf(node);
        control && !region_clicked && !IsMapObject(*node)) {
      Deliver(control, function, data);
      if (EventRouter::StillUnder(control, data)) Deliver(control, PointerEvent::kClick, data);
      return;
    }
    Deliver(node, function, data);
    // A region of a map, such as a chapter's, acts on the click that follows the release. Only the
    // first region hit gets it, as a direct tap would give it, and it passes it on to the region
    // that holds the point, or to none when the point lies between them all.
    if (const Ref<PolygonButton> region = ControlOf<PolygonButton>(node);
        region && !region_clicked) {
      region_clicked = true;
      Deliver(region->GetNode(), PointerEvent::kClick, data);
      // The click may have closed its window.
      if (!region) return;
    }
    // A toggle that is off gets one click, where a direct tap would give it: on the toggle, or on
    // the face through which its window chooses it, so that only the window's choice looks chosen.
    // One that is on stays on.
    if (const Ref<Toggle> toggle = ToggleOf(node)) {
      if (std::ranges::count(toggles, toggle) > 0) continue;
      toggles.push_back(toggle);
      if (!toggle->IsOn())
        Deliver(FindHandler(node, PointerEvent::kClick), PointerEvent::kClick, data);
      // The click may have closed its window.
      if (!toggle) return;
    }
  }
}

void GuidePostEvent::ScrollEvent(const PointerEvent& data, PointerEvent::Kind function) {
  WindowStack windows(GetNode());
  for (const Ref<Node>& node : RaycastAll(data.position)) {
    if (!node || node == data.hit) continue;
    if (EndsThePass(*node) || windows.Ends(*node)) return;
    if (const Ref<ScrollViewLoop> list = RecyclingListOf(*node)) {
      Service<EventRouter>().PassDragTo(list->GetNode());
      list->OnBeginDrag(data);
      continue;
    }
    Deliver(node, function, data);
  }
}

void GuidePostEvent::OnBeginDrag(const PointerEvent& event) {
  const Action passed = on_passed_;
  GetNode().SetActive(false);
  TipManager::EndPress();
  // What took the press beneath is let go, with no click, as when a direct press starts a drag.
  for (const Ref<Node>& node : std::exchange(pressed_, {})) Deliver(node, PointerEvent::kUp, event);
  // An object of a map learns first that a drag has started, so that the release makes no tap.
  if (const Ref<Node> map = std::exchange(map_pressed_, nullptr)) {
    Deliver(map, PointerEvent::kBeginDrag, event);
    Deliver(map, PointerEvent::kUp, event);
  }
  ScrollEvent(event, PointerEvent::kBeginDrag);
  passed();
}

void GuidePostEvent::OnDrag(const PointerEvent& event) {
  GetNode().SetActive(false);
  ScrollEvent(event, PointerEvent::kDrag);
}
