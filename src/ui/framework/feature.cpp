#include "ui/framework/feature.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/notch.h"
#include "ui/framework/touch_event.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/view_skin.h"
#include "ui/framework/window_registry.h"

void RegisterUiFramework() {
  RegisterComponent<DriftScreenHelper>("DriftScreenHelper");
  RegisterComponent<DriftScreenTopHelper>("DriftScreenTopHelper");
  RegisterComponent<SplashScreen>("SplashScreen");
  RegisterComponent<SpriteHolder>("SpriteHolder");
  RegisterComponent<TouchEvent>("TouchEvent");
  RegisterComponent<UIEventListener>("UIEventListener");
  RegisterComponent<UIMenuAdaption>("UIMenuAdaption");
  RegisterComponent<ViewSkin>("ViewSkin");

  ScreenController::InitController();
  WindowController::InitController();
}
