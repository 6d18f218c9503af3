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
  // Width to height of the tallest shape that the canvas follows on Android (and in the editor
  // on Windows), and elsewhere.
  static constexpr Vec2 kAndroidTallest{1, 2.2F};
  static constexpr Vec2 kOtherTallest{1, 1.93F};
  static constexpr Vec2 StandardResolution = kReferenceCanvasSize;
  static constexpr float StandardAspectRatioValue = StandardResolution.x / StandardResolution.y;

  static float ratioValue(Vec2 aspectRatio) { return aspectRatio.x / aspectRatio.y; }

  explicit AspectRatioInfo(Vec2 maxAspectRatio = kAndroidTallest, Vec2 minAspectRatio = {3, 4})
      : MaxAspectRatio(maxAspectRatio),
        MaxAspectRatioValue(ratioValue(maxAspectRatio)),
        MinAspectRatio(minAspectRatio),
        MinAspectRatioValue(ratioValue(minAspectRatio)) {}
  // The tallest shape of the platform that the client stands for.
  static AspectRatioInfo ForThisPlatform();

  void CalculationNowResolution(Vec2 screen);

  // Width to height, and width over height, of the tallest and of the widest shape followed.
  Vec2 MaxAspectRatio;
  float MaxAspectRatioValue;
  Vec2 MinAspectRatio;
  float MinAspectRatioValue;

  Vec2 NowResolution = StandardResolution;
  float NowAspectRatioValue = StandardAspectRatioValue;
  bool IsEnlargeWidth = true;
  float EnlargeMultiple = 1;
  float RealMultiple = 1;
};

class LayerManager final : public Singleton<LayerManager> {
 public:
  // Chooses the canvas for the screen's shape and makes it the scene's size, which the root and
  // the layers take. Once: a later change of the screen's size is not followed.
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
