/*
 * Places sheets and toasts under the scene's root and finds them again there by name, so no
 * separate list of open ones is kept. Leaving a sheet presses its own button, which lets the
 * sheet's handler tell the game what happened.
 */
#include "sandbox/sdk/overlay.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>
#include "assets/asset_resource_manager.h"

#include "engine/base/service.h"
#include "engine/controls/button.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace sandbox {
namespace {

constexpr float kToastSeconds = 2;

// Each sheet, and the button that leaves it.
constexpr std::pair<std::string_view, std::string_view> kWaysOut[] = {
    {"SampleAd", "Button_CloseAd"},
    {"StoreSheet", "Button_StoreCancel"},
    {"ShareSheet", "Button_ShareClose"},
};

}  // namespace

Ref<Node> ShowOverlay(std::string_view name) {
  return InstantiateUI(fmt::format("Sandbox/{}", name), Service<Scene>().Root());
}

bool LeaveTopSheet() {
  const std::vector<Ref<Node>> shown = Service<Scene>().Root().Children();
  // Walks backwards, since the last child counts as the topmost.
  for (auto node = shown.rbegin(); node != shown.rend(); ++node) {
    if (!(*node)->IsActive()) continue;
    const auto way =
        std::ranges::find(kWaysOut, (*node)->Name(), [](const auto& each) { return each.first; });
    // A toast has no way out listed, so one lying over a StoreSheet is passed over and the
    // purchase below is cancelled.
    if (way == std::end(kWaysOut)) continue;
    (*node)->Child<Button>(way->second)->on_click.Emit();
    return true;
  }
  return false;
}

void ShowSystemToast(const std::string& text) {
  if (const Ref<Node> earlier = Service<Scene>().Root().FindPath("SystemToast")) earlier->Destroy();
  const Ref<Node> toast = ShowOverlay("SystemToast");
  toast->Child<Label>("Text")->SetText(text);
  // Captures the node, not its name, so an old timer cannot remove a newer toast.
  Delay(kToastSeconds, {toast, [toast] { toast->Destroy(); }});
}

}  // namespace sandbox
