/*
 * Sets up the interface framework: it registers the components by name, gives the lower layers
 * their way up into the interface, and fills the window and screen tables.
 */
#include "ui/framework/feature.h"

#include "assets/ui_hooks.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "ui/framework/guide_post_event.h"
#include "ui/framework/host_wiring.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/notch.h"
#include "ui/framework/scene_object_util.h"
#include "ui/framework/touch_event.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/view_skin.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_registry.h"

namespace {

void HideEffectBlocker(Action on_click, float alpha) {
  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::EffectLayer);
  // The blocker is made with its click action and alpha but left inactive, so it blocks nothing
  // until it is switched on.
  SceneObjectUtil::AddModalBlocker(layer, std::move(on_click), alpha)->SetActive(false);
}

}  // namespace

void RegisterUiFramework() {
  RegisterComponent<DriftScreenHelper>("DriftScreenHelper");
  RegisterComponent<DriftScreenTopHelper>("DriftScreenTopHelper");
  RegisterComponent<GuidePostEvent>("GuidePostEvent");
  RegisterComponent<SplashScreen>("SplashScreen");
  RegisterComponent<SpriteHolder>("SpriteHolder");
  RegisterComponent<TouchEvent>("TouchEvent");
  RegisterComponent<UIEventListener>("UIEventListener");
  RegisterComponent<UIMenuAdaption>("UIMenuAdaption");
  RegisterComponent<ViewSkin>("ViewSkin");

  // The whole struct is assigned, so hooks set earlier would be lost. No object's life bounds
  // these functions, hence Forever where other actions name their owner.
  Service<AssetUiHooks>() = {.pre_init_window = {Owner::Forever(), &WindowManager::PreInitWindow},
                             .hide_effect_blocker = {Owner::Forever(), &HideEffectBlocker}};
  WireUiToLowerLayers();
  // The queue is looked up when the reset runs, not now, so registering does not touch it.
  SessionReset::Add([] { MessageQueueManager::Instance().ClearData(); });

  ScreenController::InitController();
  WindowController::InitController();
}
