/*
 * Keeps no selected flag: the event router's focus is the only record, so selecting one button
 * deselects another.
 */
#include "engine/controls/button.h"

#include "engine/base/service.h"
#include "engine/input/event_router.h"
#include "engine/scene/node.h"

void Button::Select() { Service<EventRouter>().SetFocus(GetNode()); }

bool Button::IsSelected() const {
  // Without a router the button simply counts as not selected.
  const EventRouter* router = FindService<EventRouter>();
  return router && router->Focused() == GetNode();
}
