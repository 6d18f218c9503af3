/*
 * Eases a node to a multiple of its rest scale; a disabled component, or one with IsScale off,
 * ignores the request and leaves the node as it is.
 */
#include "ui/widgets/buttons/button_scale.h"

#include "engine/scene/fields.h"

void ScaleOnPress::EaseTo(Vec2 factor) {
  if (!IsEnabled() || !IsScale) return;
  scale_.Attach(tweenTarget ? tweenTarget : GetNode());
  scale_.EaseTo(factor);
}

void ScaleOnPress::Describe(Fields& fields) {
  fields("press-scale", IsScale);
  fields("pressed", pressed);
  fields("duration", scale_.seconds);
  fields.Optional("TweenTarget", tweenTarget);
}

void ButtonScale::Describe(Fields& fields) {
  ScaleOnPress::Describe(fields);
  fields("hover", hover);
}
