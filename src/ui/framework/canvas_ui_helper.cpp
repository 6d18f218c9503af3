/*
 * Creates, places, layers and removes nodes for the interface. Both AddChild forms end in Settle,
 * which fits the new node to its parent, and SetLayer and SetChildLayer call each other to go down
 * the tree.
 */
#include "ui/framework/canvas_ui_helper.h"

#include "core/event_helper.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/controls/dropdown.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/scene_body.h"
#include "engine/template/template.h"

namespace {

Ref<Node> Settle(Ref<Node> node, Ref<Node> parent, bool reset_scale) {
  // Without a parent there is no layer to take over, and the node keeps its own position, rotation
  // and scale.
  if (!parent) return node;
  SceneBody::SetLayer(*node, SceneBody::LayerOf(*parent));
  node->SetLocalPosition({0, 0});
  node->SetRotation(0);
  if (reset_scale) node->SetScale(1);
  return node;
}

}  // namespace

Ref<Node> CanvasUIHelper::AddChild(Ref<Node> parent, const std::shared_ptr<Template>& source,
                                   bool reset_scale) {
  // The typed empty Ref picks the other overload, which makes the bare node.
  if (!source) return AddChild(parent, Ref<Node>(), reset_scale);
  return Settle(source->Instantiate(parent), parent, reset_scale);
}

Ref<Node> CanvasUIHelper::AddChild(Ref<Node> parent, Ref<Node> source, bool reset_scale) {
  const Ref<Node> node = source ? source->Clone(parent) : Node::Create("Node", parent);
  return Settle(node, parent, reset_scale);
}

std::string CanvasUIHelper::GetHierarchy(Ref<Node> node) {
  return ReplaceAll(GetSceneObjectPath(node), "/", "\\");
}

// Stops one step below the top: from Button in Scene/Canvas/Window/Button it gives Canvas. The top
// node gives itself, and an empty handle stays empty.
Ref<Node> CanvasUIHelper::GetRoot(Ref<Node> node) {
  while (node && node->Parent() && node->Parent()->Parent()) node = node->Parent();
  return node;
}

void CanvasUIHelper::SetLayer(Ref<Node> node, int layer) {
  if (!node) return;
  SceneBody::SetLayer(*node, layer);
  SetChildLayer(node, layer);
}

void CanvasUIHelper::SetChildLayer(Ref<Node> node, int layer) {
  if (!node) return;
  for (const Ref<Node>& child : node->Children()) SetLayer(child, layer);
}

void CanvasUIHelper::SetCanvasOrderInLayer(Ref<Node> node, int order) {
  node->GetOrAdd<Canvas>()->SetSortingOrder(order);
}

void CanvasUIHelper::SetDropdownAction(Ref<Dropdown> dropdown, Callback<void(int)> action) {
  // The action replaces whatever listened before, so setting up the same list twice does not make
  // one choice act twice.
  dropdown->on_changed.Clear();
  dropdown->on_changed.Add(std::move(action));
}

void CanvasUIHelper::SetGameActive(Ref<Node> node, bool active) {
  if (node) node->SetActive(active);
}

void CanvasUIHelper::Destroy(Ref<Node> node) {
  if (node) node->Destroy();
}

void CanvasUIHelper::ReportMissing(const std::type_info& type) {
  EventHelper::DoException("未找到类型的脚本:" + TypeName(type));
}
