// Turns the pointer events of any graphic into callbacks.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/payload.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"

class UIEventListener final : public Component,
                              public PressHandler,
                              public DragHandler,
                              public HoverHandler,
                              public FocusHandler {
 public:
  using VoidDelegate = Callback<void(Ref<Node>)>;
  using EventDelegate = Callback<void(Ref<Node>, const PointerEvent&)>;
  using ParamDelegate = Callback<void(Ref<Node>, const Payload&)>;

  // The node's listener, added when missing and enabled. The node's graphic then takes the pointer.
  static Ref<UIEventListener> Get(Ref<Node> node);
  static Ref<UIEventListener> Get(Ref<Node> node, Payload parameter);
  // Disables the listener; its callbacks stay.
  static void remove(Ref<Node> node);

  VoidDelegate onClick, onDown, onUp, onEnter, onExit, onSelect, onDeSelect, onMove, onBeginDrag;
  EventDelegate onDownEvent, onUpEvent, onDrag;
  ParamDelegate onClickWithParam;
  Payload Parameter;

 private:
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override { onEnter(GetNode()); }
  void OnPointerExit(const PointerEvent& event) override { onExit(GetNode()); }
  void OnFocus() override { onSelect(GetNode()); }
  void OnFocusLost() override { onDeSelect(GetNode()); }
  void OnKey(Key key) override;
  // A listener that only clicks leaves drags to the list around it.
  bool TakesDrags() const override { return onBeginDrag || onDrag; }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(GetNode()); }
  void OnDrag(const PointerEvent& event) override { onDrag(GetNode(), event); }
};
