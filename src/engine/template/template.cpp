/*
 * Parses a template's XML once into node plans and builds node trees from them on demand. Building
 * takes two passes: the first creates all nodes and components under an inactive root, the second
 * copies the given values and binds references, which may point to nodes created later.
 * Instantiate then gives the root its planned active state. A ContentError in either stage is
 * logged and becomes a null result.
 */
#include "engine/template/template.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/template/markup.h"
#include "engine/template/node_plan.h"

namespace {

Ref<Node> BuildNode(const NodePlan& plan, Ref<Node> parent, bool active,
                    std::vector<Component*>& built) {
  const Ref<Node> node = Node::Create(plan.name, parent, active);
  node->SetPlacement(plan.placement);
  node->SetAutoSize(plan.auto_size[0], plan.auto_size[1]);
  node->SetScale(plan.scale);
  node->SetRotation(plan.rotation);
  for (const ComponentPlan& component : plan.components) {
    // Components are collected in plan order, which the second pass relies on to match them with
    // their plans.
    built.push_back(&node->Add(component.factory));
    if (!component.enabled) built.back()->SetEnabled(false);
  }
  return node;
}

void Fill(Component& component, const ComponentPlan& plan, const std::vector<Ref<Node>>& nodes,
          const std::string& place) {
  if (plan.given_fields.empty() && plan.bindings.empty()) return;
  const Fields fields(component);
  const Fields sample(*plan.sample);
  // Only fields that the template gave are copied, so the others keep what the factory set. Both
  // lists describe the same kind of component, so one index fits both, and object pointers are
  // handed over unchanged.
  for (const size_t index : plan.given_fields) {
    fields.All().at(index).CopyFrom(sample.All().at(index), [](Object* same) { return same; });
  }
  for (const auto& [index, targets] : plan.bindings) {
    const Field& field = fields.All().at(index);
    for (const size_t target : targets) {
      // Each target is bound by a call of its own, in the order listed.
      if (field.Bind(*nodes[target])) continue;
      throw ContentError(place, fmt::format("\"{}\" lacks the component that \"{}\" refers to",
                                            nodes[target]->Name(), field.name));
    }
  }
}

}  // namespace

Template::Template(std::string name, std::vector<NodePlan> nodes)
    : name_(std::move(name)), nodes_(std::move(nodes)) {}

Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(std::string_view xml, std::string name,
                                          const AtlasLookup& find_atlas) {
  try {
    std::vector<NodePlan> nodes = PlanNodes(ParseMarkup(xml, name), find_atlas);
    // The constructor is private, which rules out make_shared. The name is moved only after the
    // parser has used it for the places.
    return std::shared_ptr<Template>(new Template(std::move(name), std::move(nodes)));
  } catch (const ContentError& error) {
    LogError("{0}", error.what());
    return nullptr;
  }
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
  const Ref<Node> root = InstantiateInactive(parent);
  if (root) root->SetActive(nodes_.front().active);
  return root;
}

Ref<Node> Template::InstantiateInactive(Ref<Node> parent) const {
  std::vector<Ref<Node>> nodes;
  std::vector<Component*> components;
  nodes.reserve(nodes_.size());
  for (const NodePlan& plan : nodes_) {
    const bool is_root = nodes.empty();
    // Parents come first in the plans, so the parent node already exists. The root starts inactive
    // whatever its plan says.
    nodes.push_back(BuildNode(plan, is_root ? parent : nodes[plan.parent], !is_root && plan.active,
                              components));
  }
  try {
    auto next = components.begin();
    for (const NodePlan& plan : nodes_) {
      for (const ComponentPlan& component : plan.components) {
        // These loops visit components in the same order as the first pass, which keeps `next` in
        // step.
        Fill(**next++, component, nodes, plan.place);
      }
    }
  } catch (const ContentError& error) {
    LogError("{0}", error.what());
    // The tree is only partly filled at this point, so it is taken down from the root and not
    // handed out.
    nodes.front()->Destroy();
    return nullptr;
  }
  return nodes.front();
}
