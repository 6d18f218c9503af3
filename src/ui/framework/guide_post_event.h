// Lets a touch through the node that carries it: the press, the release and the drag go to what
// lies beneath, as if that had been touched, up to a window's modal layer and never past the front
// window it reaches. A release or a drag also switches the carrier off, so one gesture passes each
// time it is shown. The tips put one behind their panels, so that a tap elsewhere closes them and
// still does what it would have done; a notice puts one behind itself so that a tap beside it goes
// on to what the player sees there, and closes the notice once it has.
//
//   <GuidePostEvent name="TipsPostEvent" style="blocker"/>
//   <GuidePostEvent name="TapThrough" style="blocker" reaches-map="true"/>
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class GuidePostEvent final : public Component, public PressHandler, public DragHandler {
 public:
  using NodeTest = bool (*)(const Node& node);

  // Says which nodes are the tappable objects of the home and war maps: through the carrier they
  // get the release of a tap but not its press, so a tap that closes a tip chooses none of them.
  // Their feature sets it.
  static void SetMapObjectTest(NodeTest is_map_object);

  void Describe(Fields& fields) override;

  // Switches the carrier off and hands `data`, unchanged, as an event of kind `function` to what
  // lies under its position. A game button there is clicked and ends the pass. A toggle that is
  // off is clicked where a direct tap would click it, which is the toggle itself or the face that
  // chooses it; one that is on stays on. The first region of a map there is clicked once. Any
  // other control that a direct tap would click, the first of them, gets its click and ends the
  // pass.
  void PassEvent(const PointerEvent& data, PointerEvent::Kind function);
  // The same for the start of a drag and a drag, of which a recycling list beneath takes the rest.
  void ScrollEvent(const PointerEvent& data, PointerEvent::Kind function);
  // Runs each time a gesture has gone through, after what it reached has had it.
  void OnPassed(Action action) { on_passed_ = std::move(action); }

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  // What took the press beneath, to be let go when a drag starts instead.
  std::vector<Ref<Node>> pressed_;
  Action on_passed_;
  // The first object of a map beneath gets the press as well, as a direct tap would give it, so
  // that a tap through chooses it: a notice gives way to what the player taps beside it.
  bool reaches_map_ = false;
  Ref<Node> map_pressed_;
};
