/*
 * Ties the drawing, text and layout classes to the names that templates use, so a renamed class
 * can keep its old name in templates.
 */
#include "engine/components.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/component_registry.h"
#include "engine/text/label.h"

void RegisterDrawingComponents() {
  RegisterComponent<Image>("Image");
  RegisterComponent<Label>("Label");
  RegisterComponent<HitArea>("HitArea");
  RegisterComponent<RoundHitArea>("RoundHitArea");
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<CanvasGroup>("CanvasGroup");
  // The one name here that differs from its class: templates say Clip, not RectClip.
  RegisterComponent<RectClip>("Clip");
  RegisterComponent<Row>("Row");
  RegisterComponent<Column>("Column");
  RegisterComponent<Grid>("Grid");
  RegisterComponent<LayoutElement>("LayoutElement");
  RegisterComponent<FitContent>("FitContent");
  RegisterComponent<AspectFit>("AspectFit");
}
