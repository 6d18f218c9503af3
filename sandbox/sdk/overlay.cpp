#include "sandbox/sdk/overlay.h"

#include <fmt/core.h>

#include "assets/asset_resource_manager.h"
#include "engine/base/service.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace sandbox {
namespace {

constexpr float kToastSeconds = 2;

}  // namespace

Ref<Node> ShowOverlay(std::string_view name) {
  return InstantiateUI(fmt::format("Sandbox/{}", name), Service<Scene>().Root());
}

void ShowSystemToast(const std::string& text) {
  if (const Ref<Node> earlier = Service<Scene>().Root().FindPath("SystemToast")) earlier->Destroy();
  const Ref<Node> toast = ShowOverlay("SystemToast");
  toast->Child<Label>("Text")->SetText(text);
  Delay(kToastSeconds, {toast, [toast] { toast->Destroy(); }});
}

}  // namespace sandbox
