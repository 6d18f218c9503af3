/*
 * Decides when a control may react to the player and finds the graphic that stands for it.
 */
#include "engine/controls/control.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/fields.h"

bool Control::IsUsable() const {
  // Stricter than IsInteractable: the node must also be running and its canvas groups must allow
  // interaction.
  return interactable_ && IsRunning() && CanvasGroup::AllowsInteraction(GetNode());
}

Ref<Graphic> Control::TargetGraphic() const { return GetNode().GetInChildren<Graphic>(); }

void Control::Describe(Fields& fields) { fields("interactable", interactable_); }
