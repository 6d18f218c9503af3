// The layers in which the whole interface is drawn, lowest first, and the size of their canvas.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/singleton.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

class Node;

enum class LayerType {
  SoundLayer,
  BackGroundLayer,
  ScreenLayer,
  FaceLayer,
  WindowLayer,
  EffectLayer,
  TipLayer,
  GuideLayer,
  TopLayer,
};

// The canvas for a screen: the design's size, grown along one axis to the screen's shape.
struct AspectRatioInfo {
  // Width over height, of the tallest and of the widest shape that the canvas follows.
  static constexpr float MaxAspectRatioValue = 1 / 2.2F;
  static constexpr float MinAspectRatioValue = 3 / 4.0F;
  static constexpr Vec2 StandardResolution = kReferenceCanvasSize;
  static constexpr float StandardAspectRatioValue = StandardResolution.x / StandardResolution.y;

  void CalculationNowResolution(Vec2 screen);

  Vec2 NowResolution = StandardResolution;
  float NowAspectRatioValue = StandardAspectRatioValue;
  bool IsEnlargeWidth = true;
  float EnlargeMultiple = 1;
  float RealMultiple = 1;
};

class LayerManager final : public Singleton<LayerManager> {
 public:
  void InitCanvasScale(Vec2 screen_pixels);

  // Makes the root and the containers, unless they exist. Their notch insets are fixed here.
  static void Initialize();
  static Ref<Node> UIRootObject();
  // The window, pop-up or screen that holds the node: a child of a layer. Outside the layers it is
  // the topmost node below the scene.
  static const Node& WindowOf(const Node& node);
  static Ref<Node> GetLayerContainer(LayerType layer);
  static int SortingOrder(LayerType layer) { return static_cast<int>(layer) * 10 - 20; }

  static void AddToLayer(LayerType layer, Ref<Node> node, bool stay = false);
  static void ShowLayer(LayerType layer);
  static void HideLayer(LayerType layer);

  // Closes everything and empties the layers. With `exclude`, the nodes of those names stay, and
  // so do the tip layer and the top layer.
  static void Clean(const std::optional<std::set<std::string>>& exclude = std::nullopt);

  AspectRatioInfo UIAspectRatioInfo;

 private:
  Ref<Node> root_;
};
