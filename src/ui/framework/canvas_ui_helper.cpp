#include "ui/framework/canvas_ui_helper.h"

#include "core/event_helper.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/controls/dropdown.h"
#include "engine/graphics/canvas.h"
#include "engine/template/template.h"

namespace {

Ref<Node> Settle(Ref<Node> node, bool has_parent, bool reset_scale) {
  if (!has_parent) return node;
  node->SetLocalPosition({0, 0});
  node->SetRotation(0);
  if (reset_scale) node->SetScale(1);
  return node;
}

}  // namespace

Ref<Node> CanvasUIHelper::AddChild(Ref<Node> parent, const std::shared_ptr<Template>& source,
                                   bool reset_scale) {
  if (!source) return AddChild(parent, Ref<Node>(), reset_scale);
  return Settle(source->Instantiate(parent), static_cast<bool>(parent), reset_scale);
}

Ref<Node> CanvasUIHelper::AddChild(Ref<Node> parent, Ref<Node> source, bool reset_scale) {
  const Ref<Node> node = source ? source->Clone(parent) : Node::Create("Node", parent);
  return Settle(node, static_cast<bool>(parent), reset_scale);
}

std::string CanvasUIHelper::GetHierarchy(Ref<Node> node) {
  return ReplaceAll(GetSceneObjectPath(node), "/", "\\");
}

Ref<Node> CanvasUIHelper::GetRoot(Ref<Node> node) {
  while (node && node->Parent() && node->Parent()->Parent()) node = node->Parent();
  return node;
}

void CanvasUIHelper::SetCanvasOrderInLayer(Ref<Node> node, int order) {
  node->GetOrAdd<Canvas>()->SetSortingOrder(order);
}

void CanvasUIHelper::SetDropdownAction(Ref<Dropdown> dropdown, Callback<void(int)> action) {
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
