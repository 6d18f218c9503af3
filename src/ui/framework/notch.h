// Keeping views clear of a screen's notch, and adapting them to its shape.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "ui/framework/window_data.h"

// The service that the platform fills in before the layers are made. In canvas units.
struct Notch {
  bool present = false;
  float top = 110;
  float bottom = 64;
};

// Moves a stretched node's top and bottom edges inwards by that much from its anchors.
void SetVerticalInsets(Node& node, float top, float bottom);

// Does nothing on a screen without a notch.
void FitToNotch(Node& window_root, NotchFit fit);

// For templates: insets its node when it starts, on any screen.
class DriftScreenHelper final : public Component {
  void OnStart() override;
};

class DriftScreenTopHelper final : public Component {
  void OnStart() override;
};

// Shares a screen that is wider than the design evenly among the items of a menu bar.
class UIMenuAdaption final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Node> root_;
  std::vector<Ref<Node>> menu_items_;
  float spacing_ = 0;
};

// Grows its background with the canvas.
class SplashScreen final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Node> bg_image_;
};
