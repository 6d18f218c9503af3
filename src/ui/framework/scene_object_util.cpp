/*
 * Finds nodes, copies their placement, lays a modal sheet and takes subtrees down. The finders
 * answer a missing root, name or index with an empty handle, which callers have to check.
 */
#include "ui/framework/scene_object_util.h"

#include "assets/loading/resources_manager.h"
#include "core/log_collector.h"
#include "engine/base/service.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "ui/framework/notch.h"
#include "ui/framework/ui_event_listener.h"

namespace {

Node* FindDepthFirst(Node& node, std::string_view name) {
  if (node.Name() == name) return &node;
  // Each child's whole subtree is searched before the next sibling, so a match deep in the first
  // child wins over a direct child further on.
  for (const auto& child : node.PeekChildren()) {
    if (Node* found = FindDepthFirst(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Ref<Node> SceneObjectUtil::FindChild(Ref<Node> root, std::string_view name) {
  if (!root) return nullptr;
  if (name.find('/') != std::string_view::npos) return root->FindPath(name);
  return FindDepthFirst(*root, name);
}

Ref<Node> SceneObjectUtil::GetChildAtIndex(Ref<Node> parent, int index) {
  return parent && index >= 0 && index < parent->ChildCount() ? parent->ChildAt(index) : nullptr;
}

void SceneObjectUtil::CopyTransform(const Node& from, Node& to) {
  to.SetPlacement(from.GetPlacement());
  to.SetRotation(from.Rotation());
  to.SetScale(from.Scale());
}

Ref<Node> SceneObjectUtil::AddModalBlocker(Ref<Node> parent, Action on_click, float alpha) {
  constexpr char kName[] = "ModalBlocker";
  // The search covers all of the subtree, so a sheet inside a nested panel counts too; `on_click`
  // and `alpha` are then not used.
  if (Ref<Node> existing = FindChild(parent, kName)) return existing;

  const Ref<Node> blocker = Node::Create(kName, parent);
  blocker->SetPlacement(Placement::Stretched());
  if (const Notch& notch = Service<Notch>(); notch.present) {
    // Negative insets push the sheet out over the strips that the layer leaves free at the notch.
    SetVerticalInsets(*blocker, -notch.top, -notch.bottom);
  }
  blocker->Add<Image>()->SetTint(kBlack.WithAlpha(alpha));
  UIEventListener::Get(blocker)->onClick = {blocker, std::move(on_click)};
  return blocker;
}

void SceneObjectUtil::DestroyObject(Ref<Node> node, bool clear_res) {
  if (!node) return;
  // This has to come before the unloading below, which would otherwise find the assets still held
  // by the subtree.
  std::vector<Ref<Image>> images = node->GetAllInChildren<Image>();
  for (auto image = images.rbegin(); image != images.rend(); ++image) (*image)->SetSprite(nullptr);
  for (const Ref<Graphic>& graphic : node->GetAllInChildren<Graphic>())
    graphic->SetMaterial(nullptr);
  node->SetActive(false);
  // Detached at once, so that a search from the old parent in the same frame, such as the one in
  // AddModalBlocker, does not find the dying node.
  node->SetParent(nullptr);
  node->Destroy();
  if (clear_res) ResourcesManager::Instance().UnloadUnusedAssets();
}

bool SceneObjectUtil::CheckIsNotNull(const Ref<Node>& node, const Action& action) {
  if (!node) Log::Error(" is null");
  if (action) action();
  return true;
}
