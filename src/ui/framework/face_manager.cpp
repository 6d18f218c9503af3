/*
 * Keeps one view to an id and shows or hides all but the separate ones together on the face layer.
 */
#include "ui/framework/face_manager.h"

#include "ui/framework/layer_manager.h"
#include "ui/framework/ui_host.h"
#include "ui/framework/ui_view.h"

namespace {

constexpr std::string_view kMainMenuClass = "Hot_Project.Windows_MainUIScript";

Ref<Node> FaceLayer() { return LayerManager::GetLayerContainer(LayerType::FaceLayer); }

}  // namespace

void UIFaceManager::addUIElement(int ID, std::shared_ptr<UIView> element, bool separateElement) {
  if (!element) return;
  // The map takes a copy of the pointer, as element is still needed for Show.
  if (Instance().uiMap.try_emplace(ID, element, separateElement).second) element->Show(FaceLayer());
}

Ref<UIView> UIFaceManager::GetUIElement(int ID) {
  const auto found = Instance().uiMap.find(ID);
  return found == Instance().uiMap.end() ? nullptr : found->second.content.get();
}

void UIFaceManager::Show() {
  Instance().m_isOpen = true;
  for (const auto& [id, element] : Instance().uiMap) {
    if (!element.separate) element.content->Show(FaceLayer());
  }
  // Comes after the loop because addUIElement shows the menu itself. If the script layer gives no
  // view, nothing is stored and the next Show tries again.
  if (!GetUIElement(UIFaceType::MAINMENU)) {
    addUIElement(UIFaceType::MAINMENU, UiHost::Instance().script.create_view(kMainMenuClass));
  }
}

void UIFaceManager::Hide() {
  Instance().m_isOpen = false;
  for (const auto& [id, element] : Instance().uiMap) {
    if (!element.separate) element.content->Hide();
  }
}
