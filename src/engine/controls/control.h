// What buttons, toggles, sliders and edit boxes share: they take presses and can be locked.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class Graphic;

class Control : public Component, public PressHandler {
 public:
  // A locked control ignores the player, but still obeys code.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // The control's picture: the graphic on its node, or else the first one below it.
  Ref<Graphic> TargetGraphic() const;

  void Describe(Fields& fields) override;

 protected:
  bool IsUsable() const;
  bool Accepts(const PointerEvent& event) const { return event.IsPrimary() && IsUsable(); }

 private:
  bool interactable_ = true;
};
