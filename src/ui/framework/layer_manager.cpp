/*
 * Builds the interface's node tree, a root with one stretched container for each layer, and works
 * out the canvas that it stretches over. InitCanvasScale derives the canvas from the screen's
 * shape. The tree is made on first need, since GetLayerContainer goes through UIRootObject, which
 * calls Initialize. Containers are found again by name, so the order of the names and of LayerType
 * has to agree.
 */
#include "ui/framework/layer_manager.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/notch.h"
#include "ui/framework/window_manager.h"
#include "util/run_platform_helper.h"

namespace {

// Indexed by the value of LayerType: a new layer needs its name at the same place here, or nodes
// land in the wrong container.
constexpr std::array kLayerNames = {"SoundLayer", "BackGroundLayer", "ScreenLayer",
                                    "FaceLayer",  "WindowLayer",     "EffectLayer",
                                    "TipLayer",   "GuideLayer",      "TopLayer"};

Ref<Node> CreateStretched(std::string name, Ref<Node> parent) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetPlacement(Placement::Stretched());
  return node;
}

void KeepClearOfNotch(LayerType layer, Node& container) {
  const Notch& notch = Service<Notch>();
  if (!notch.present) return;
  // The bottom inset is left to FitToNotch, which a window can ask for. The layers not named here
  // keep the full height.
  if (layer == LayerType::WindowLayer) SetVerticalInsets(container, notch.top, 0);
  if (layer == LayerType::FaceLayer || layer == LayerType::GuideLayer) {
    SetVerticalInsets(container, notch.top, notch.bottom);
  }
}

}  // namespace

void AspectRatioInfo::CalculationNowResolution(Vec2 screen) {
  // The tallest shape has the smaller ratio, so the Max value is the lower bound: 1 / 2.2 is about
  // 0.455, against 3 / 4 = 0.75. A screen of 1080 by 2400 has 0.45 and is held at 0.455 on
  // Android.
  NowAspectRatioValue = std::clamp(screen.x / screen.y, MaxAspectRatioValue, MinAspectRatioValue);
  RealMultiple = screen.y / StandardResolution.y;
  IsEnlargeWidth = NowAspectRatioValue >= StandardAspectRatioValue;
  NowResolution = StandardResolution;
  if (IsEnlargeWidth) {
    // With a design of 1000 by 2000, a ratio of 0.6 gives a width of 1200 and a multiple of 1.2;
    // the height stays.
    NowResolution.x = StandardResolution.y * NowAspectRatioValue;
    EnlargeMultiple = NowResolution.x / StandardResolution.x;
  } else {
    NowResolution.y = StandardResolution.x / NowAspectRatioValue;
    EnlargeMultiple = NowResolution.y / StandardResolution.y;
  }
}

AspectRatioInfo AspectRatioInfo::ForThisPlatform() {
  const bool android_shapes =
      RunPlatformHelper::IsAndroid() || RunPlatformHelper::IsWindowsEditor();
  return AspectRatioInfo(android_shapes ? kAndroidTallest : kOtherTallest);
}

void LayerManager::InitCanvasScale(Vec2 screen_pixels) {
  UIAspectRatioInfo = AspectRatioInfo::ForThisPlatform();
  UIAspectRatioInfo.CalculationNowResolution(screen_pixels);
  // The root and the layers stretch over the scene, which is as large as the canvas.
  Service<Scene>().Root().SetSize(UIAspectRatioInfo.NowResolution);
}

void LayerManager::Initialize() {
  Ref<Node>& root = Instance().root_;
  if (root) return;
  root = CreateStretched("UIRoot", nullptr);
  for (std::size_t index = 0; index < kLayerNames.size(); ++index) {
    const auto layer = static_cast<LayerType>(index);
    const Ref<Node> container = CreateStretched(kLayerNames[index], root);
    KeepClearOfNotch(layer, *container);
    // The three lowest layers come to -20, -10 and 0 and get no order of their own; FaceLayer
    // starts at 10 and TopLayer ends at 60.
    if (SortingOrder(layer) > 0)
      CanvasUIHelper::SetCanvasOrderInLayer(container, SortingOrder(layer));
  }
}

Ref<Node> LayerManager::UIRootObject() {
  Initialize();
  return Instance().root_;
}

const Node& LayerManager::WindowOf(const Node& node) {
  const Node* ui = UIRootObject().Get();
  const Node* at = &node;
  // Looks two parents up, because the node sought has a layer as parent and the root as
  // grandparent. From a button in a panel in a window it climbs to the panel, then the window, and
  // stops.
  while (at->PeekParent() && at->PeekParent()->PeekParent() &&
         at->PeekParent()->PeekParent() != ui) {
    at = at->PeekParent();
  }
  return *at;
}

Ref<Node> LayerManager::GetLayerContainer(LayerType layer) {
  return UIRootObject()->FindPath(kLayerNames.at(static_cast<std::size_t>(layer)));
}

void LayerManager::AddToLayer(LayerType layer, Ref<Node> node, bool stay) {
  node->SetParent(GetLayerContainer(layer), stay);
}

void LayerManager::ShowLayer(LayerType layer) { GetLayerContainer(layer)->SetActive(true); }

void LayerManager::HideLayer(LayerType layer) { GetLayerContainer(layer)->SetActive(false); }

void LayerManager::Clean(const std::optional<std::set<std::string>>& exclude) {
  WindowManager::HideAllWindow(true, true);
  ScreenManager::HideAllScreen(true, true);
  for (std::size_t index = 0; index < kLayerNames.size(); ++index) {
    const auto layer = static_cast<LayerType>(index);
    // An empty set still spares these two layers, unlike no set at all. Names are compared for
    // direct children of a layer only, so naming a deeper node does not save it.
    if (exclude && (layer == LayerType::TipLayer || layer == LayerType::TopLayer)) continue;
    for (const Ref<Node>& child : GetLayerContainer(layer)->Children()) {
      if (child && !(exclude && exclude->contains(child->Name()))) child->Destroy();
    }
  }
}
