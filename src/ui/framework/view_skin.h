// Components that connect a template with the code of its view.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

// On a template's root. It names children for the view under keys of its own, and passes on the
// frame's ticks and the messages of animations.
class ViewSkin final : public Component, public ClipEventHandler {
 public:
  void Describe(Fields& fields) override;

  // Empty for an unknown key or a child that is gone.
  Ref<Node> FindChild(std::string_view key);
  template <class T>
  Ref<T> FindChildComponent(std::string_view key) {
    const Ref<Node> child = FindChild(key);
    return child ? child->Get<T>() : nullptr;
  }
  void ClearData();

  void MessageReceiver(const std::string& message) { OnReceiveEngineMessageEvent.Emit(message); }

  // The ticks come only while the root is shown.
  Signal<> OnUpdateEvent;
  Signal<> OnFixedUpdateEvent;
  Signal<> OnDestoryEvent;
  Signal<const std::string&> OnReceiveEngineMessageEvent;

 private:
  void OnClipEvent(const ClipEvent& event) override;
  void OnUpdate() override { OnUpdateEvent.Emit(); }
  void OnFixedUpdate() override { OnFixedUpdateEvent.Emit(); }
  void OnDestroy() override { OnDestoryEvent.Emit(); }

  std::vector<std::string> entries_;  // "key=path"
  StringMap<Ref<Node>> children_;
};

// A component that finds its parts by name.
class SkinAbleBehaviour : public Component {
 public:
  bool IsActive() const { return GetNode().IsActive(); }
  void SetActive(bool active) { GetNode().SetActive(active); }
  int Depth() const { return GetNode().SiblingIndex(); }
  void SetDepth(int depth) { GetNode().SetSiblingIndex(depth); }

  template <class T>
  Ref<T> SearchChildComponent(std::string_view name) const {
    const Ref<Node> child = SearchChild(name);
    return child ? child->Get<T>() : nullptr;
  }
  template <class T>
  Ref<T> SearchComponent() const {
    return GetNode().Get<T>();
  }

 protected:
  virtual void OnInit() {}

 private:
  void OnCreate() final { OnInit(); }
  Ref<Node> SearchChild(std::string_view name) const;
};

// Sprites that a template keeps ready for its code to switch between.
class SpriteHolder final : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<std::shared_ptr<Sprite>> sprites;
};
