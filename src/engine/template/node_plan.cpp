/*
 * Turns a parsed element tree into a flat list of node plans, with names resolved and values
 * converted, so that building nodes later needs no text. A Planner walks the elements, appending a
 * NodePlan for each node and a Draft for each component, and stores converted values in the
 * component's sample. References are only noted as text during the walk, since they may name nodes
 * that come later, and become node indices once it is over. Unknown names and malformed values
 * raise a ContentError at the element concerned.
 */
#include "engine/template/node_plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/graphics/image.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/template/atlas.h"
#include "engine/template/markup.h"
#include "engine/template/placement_reader.h"
#include "engine/template/values.h"

namespace {

constexpr std::string_view kPlainNodeTag = "Node";

bool IsReference(const Field& field) { return field.type->kind != FieldType::Kind::kValue; }

[[noreturn]] void RefuseValue(const Markup& element, const Markup::Attribute& attribute,
                              const std::vector<std::string_view>& choices = {}) {
  std::string message = fmt::format("bad value {}=\"{}\"", attribute.name, attribute.value);
  if (!choices.empty()) message += fmt::format("; expected {}", fmt::join(choices, ", "));
  element.Fail(message);
}

// False when the attribute is not one of the node's own.
bool ReadNodeAttribute(const Markup& element, const Markup::Attribute& attribute, NodePlan& node) {
  const auto read = [&](std::string_view name, auto& value) {
    if (attribute.name != name) return false;
    if (!ParseField(attribute.value, value)) RefuseValue(element, attribute);
    return true;
  };
  // Placement attributes count as read, because AddNode has already handed the element to
  // ReadPlacement.
  return IsPlacementAttribute(attribute.name) || read("name", node.name) ||
         read("active", node.active) || read("scale", node.scale) ||
         read("rotation", node.rotation);
}

// Searches the samples, since no real component exists while planning. The cast lets T be a base
// class as well, and the first match in component order wins.
template <class T>
const T* FindSample(const NodePlan& node) {
  for (const ComponentPlan& component : node.components) {
    if (const T* sample = dynamic_cast<const T*>(component.sample.get())) return sample;
  }
  return nullptr;
}

// "auto" takes back a size that a style gave.
bool GivesSize(const Markup& element, Axis axis) {
  // One side outranks "size": with size="100 40" width="auto" the width is open and the height is
  // given.
  const std::string_view side = element.Get(axis == kHorizontal ? "width" : "height");
  return side.empty() ? element.Find("size") != nullptr : side != kAutomaticSize;
}

// A side that the template leaves open is left to layout, and starts as that of the node's sprite.
// A plain picture keeps that size, as only a sprite with a border bears stretching.
void ChooseSize(const Markup& element, NodePlan& node) {
  const Image* image = FindSample<Image>(node);
  Placement& placement = node.placement;
  for (const Axis axis : {kHorizontal, kVertical}) {
    // A stretched axis, whose two anchors differ, gets its length from the parent and is not
    // automatic.
    node.auto_size[axis] =
        placement.anchor_min[axis] == placement.anchor_max[axis] && !GivesSize(element, axis);
    // On an open node, a 64 by 32 sprite without a border gives a size of 64 by 32 and turns both
    // flags off, unless a Measurable component is there to answer for the size.
    if (node.auto_size[axis] && image && image->GetSprite()) {
      placement.size_delta[axis] = image->GetSprite()->NativeSize()[axis];
      node.auto_size[axis] = image->GetSprite()->HasBorder() || FindSample<Measurable>(node);
    }
  }
}

// Serves a single Plan call, which moves the result out. Nodes and components are named by index,
// because the vectors grow during the walk and pointers to their entries would dangle.
class Planner {
 public:
  explicit Planner(const AtlasLookup& find_atlas) : find_atlas_(find_atlas) {}

  std::vector<NodePlan> Plan(const Markup& root) {
    // The root is entered as its own parent, so code that climbs has to stop at index 0.
    AddNode(root, 0);
    for (const Draft& draft : drafts_) BindReferences(draft);
    return std::move(nodes_);
  }

 private:
  // A component whose references wait until every node is known.
  struct Draft {
    size_t node;
    size_t component;
    // Points into the tree given to Plan, as do the texts in `targets`, so that tree must outlive
    // the planner.
    const Markup* element;
    // Describes the sample, which stays at its own heap address when the vectors around it grow.
    Fields fields;
    std::map<std::string_view, std::string_view> targets;
  };

  ComponentPlan& PlanOf(const Draft& draft) {
    return nodes_[draft.node].components[draft.component];
  }

  void AddNode(const Markup& element, size_t parent) {
    const size_t index = nodes_.size();
    nodes_.push_back(
        {.place = element.place, .parent = parent, .placement = ReadPlacement(element)});
    // The root must not become its own child, or the search in FindNode would go round for ever.
    if (index > 0) nodes_[parent].children.push_back(index);

    // From here to the end of drafts_ are the components of this node alone. That holds until the
    // first named child is added, so every attribute is dealt with before then.
    const size_t first_draft = drafts_.size();
    if (element.tag != kPlainNodeTag) AddComponent(element, index);
    for (const Markup& child : element.children) {
      // A child without a name is a component of this node. One with a name is a node of its own
      // and waits for the last loop.
      if (!child.Find("name")) AddAttachedComponent(child, index);
    }
    for (const Markup::Attribute& attribute : element.attributes) {
      if (ReadNodeAttribute(element, attribute, nodes_[index])) continue;
      // The tag's own component has first claim; then the others, in the order they are written.
      const auto taken = [&](Draft& draft) { return SetProperty(draft, element, attribute); };
      if (std::any_of(drafts_.begin() + first_draft, drafts_.end(), taken)) continue;
      // Tried after the node's components, so that one of them with a property of the same name
      // keeps it.
      if (SetLayoutProperty(element, attribute, first_draft)) continue;
      RefuseProperty(element, attribute.name, first_draft);
    }
    // Needs the sprite and the other components, so it follows the attributes.
    ChooseSize(element, nodes_[index]);
    // A child with an anchor of its own inside a layout group gets "ignore" set to true, unless
    // the author wrote that attribute. The parent's components are complete by now, because named
    // children come last.
    if (index > 0 && element.Find("anchor") && !element.Find("ignore") &&
        FindSample<LayoutGroup>(nodes_[parent])) {
      SetLayoutProperty(element, {"ignore", "true"}, first_draft);
    }
    for (const Markup& child : element.children) {
      if (child.Find("name")) AddNode(child, index);
    }
  }

  void AddComponent(const Markup& element, size_t node) {
    const ComponentFactory factory = Service<ComponentRegistry>().Find(element.tag);
    if (!factory) element.Fail(fmt::format("unknown tag <{}>", element.tag));
    AddComponent(factory, element, node);
  }

  void AddComponent(ComponentFactory factory, const Markup& element, size_t node) {
    std::vector<ComponentPlan>& components = nodes_[node].components;
    // The factory makes the sample here and the real components in Template, and it also tells
    // kinds apart when twins are counted.
    components.push_back({factory, factory()});
    drafts_.push_back({node, components.size() - 1, &element, Fields(*components.back().sample)});
  }

  void AddAttachedComponent(const Markup& element, size_t node) {
    const auto places = [](const auto& attribute) { return IsPlacementAttribute(attribute.name); };
    const auto needs_name = [&] {
      element.Fail(fmt::format("<{}> needs a name to be a node of its own", element.tag));
    };
    // Neither a plain node nor an element with children can be a mere component, so the name must
    // have been left out.
    if (element.tag == kPlainNodeTag || !element.children.empty()) needs_name();
    AddComponent(element, node);
    // A second component of one kind is a forgotten name, unless an id tells the two apart.
    const std::vector<ComponentPlan>& all = nodes_[node].components;
    // The count includes the component just added, so 1 means that there is no twin.
    const auto twins = std::ranges::count(all, all.back().factory, &ComponentPlan::factory);
    if (twins > 1 && !element.Find("id")) needs_name();
    for (const Markup::Attribute& attribute : element.attributes) {
      // The component's own properties come first. Only when it has none of that name does a
      // placement attribute such as "anchor" point to a missing name.
      if (SetProperty(drafts_.back(), element, attribute)) continue;
      if (places(attribute)) needs_name();
      RefuseProperty(element, attribute.name, drafts_.size() - 1);
    }
  }

  // Any node takes the properties of a LayoutElement, and gets one when it uses them.
  bool SetLayoutProperty(const Markup& element, const Markup::Attribute& attribute, size_t first) {
    // A throwaway instance tells whether the name is a layout property at all, so a misspelt
    // attribute adds no component and ends in RefuseProperty.
    LayoutElement probe;
    if (!Fields(probe).Find(attribute.name)) return false;
    // The node being read is still the newest one, as its named children are not yet added.
    const size_t node = nodes_.size() - 1;
    if (!FindSample<LayoutElement>(nodes_[node])) {
      AddComponent(&MakeComponent<LayoutElement>, element, node);
    }
    // A LayoutElement added above has its draft at the end of drafts_, so this range includes it.
    return std::any_of(drafts_.begin() + first, drafts_.end(),
                       [&](Draft& draft) { return SetProperty(draft, element, attribute); });
  }

  [[noreturn]] void RefuseProperty(const Markup& element, std::string_view name, size_t first) {
    std::vector<std::string_view> known;
    // The message lists the properties of every component from `first` on, since each of them
    // could have taken the attribute.
    for (size_t i = first; i < drafts_.size(); ++i) {
      for (const Field& field : drafts_[i].fields.All()) known.push_back(field.name);
    }
    element.Fail(fmt::format("<{}> has no property \"{}\"{}{}", element.tag, name,
                             known.empty() ? "" : "; it has ", fmt::join(known, ", ")));
  }

  // False when the component has no such property.
  bool SetProperty(Draft& draft, const Markup& element, const Markup::Attribute& attribute) {
    const Field* field = draft.fields.Find(attribute.name);
    if (!field) {
      // This is a flag of the plan and not a field, so a component that describes a field of this
      // name takes the attribute itself.
      if (attribute.name != "enabled") return false;
      if (!ParseField(attribute.value, PlanOf(draft).enabled)) RefuseValue(element, attribute);
    } else if (IsReference(*field)) {
      draft.targets[field->name] = attribute.value;
    } else {
      SetValue(*field, element, attribute);
      // The distance from the first field is the field's position, by which Template finds the
      // same field in a real component.
      PlanOf(draft).given_fields.push_back(field - draft.fields.All().data());
    }
    return true;
  }

  void SetValue(const Field& field, const Markup& element, const Markup::Attribute& attribute) {
    // Sprites are handled here because they need the atlas lookup. An empty value clears the
    // sprite, or leaves an empty list.
    if (auto* sprite = field.As<std::shared_ptr<Sprite>>()) {
      *sprite = attribute.value.empty() ? nullptr : FindSprite(attribute.value, element);
    } else if (auto* sprites = field.As<std::vector<std::shared_ptr<Sprite>>>()) {
      sprites->clear();
      for (const std::string_view path : SplitList(attribute.value, " ,")) {
        sprites->push_back(FindSprite(path, element));
      }
    } else if (!field.Parse(attribute.value)) {
      RefuseValue(element, attribute, field.choices);
    }
  }

  std::shared_ptr<Sprite> FindSprite(std::string_view path, const Markup& element) {
    const auto [atlas_name, name] = SpritePath::Parse(path);
    const auto [atlas, is_new] = atlases_.try_emplace(atlas_name);
    // A failed lookup stays in the map as null, so each atlas is asked for once per plan, and its
    // pages are shared at most once. Without a lookup function every sprite path is refused.
    if (is_new && find_atlas_) {
      atlas->second = find_atlas_(atlas_name);
      if (atlas->second && atlas_name == SpritePath::kThemeAtlas) atlas->second->ShareEveryPage();
    }
    std::shared_ptr<Sprite> sprite = atlas->second ? atlas->second->Find(name) : nullptr;
    if (!sprite) element.Fail(fmt::format("unknown sprite \"{}\"", path));
    return sprite;
  }

  void BindReferences(const Draft& draft) {
    for (size_t index = 0; const Field& field : draft.fields.All()) {
      if (IsReference(field)) {
        std::vector<size_t> targets = Targets(draft, field);
        // An absent optional reference or a holder without children gives no targets, and then no
        // binding is recorded.
        if (!targets.empty()) PlanOf(draft).bindings.push_back({index, std::move(targets)});
      }
      // Value fields are counted too, because a binding names its field by the position among all
      // of them.
      ++index;
    }
  }

  // A list that names one node without a comma takes that node's children.
  std::vector<size_t> Targets(const Draft& draft, const Field& field) const {
    const bool is_list = field.type->kind == FieldType::Kind::kReferenceList;
    const auto given = draft.targets.find(field.name);
    const bool is_given = given != draft.targets.end();
    // Without an attribute the field's own name is the path, so a node named like the field is
    // found unasked.
    const std::string_view text = is_given ? given->second : field.name;
    std::vector<size_t> targets;
    // With no separators the whole trimmed text is one path. An attribute written as empty text
    // gives no path at all, and so leaves the reference unbound.
    for (const std::string_view path : SplitList(text, is_list ? "," : "")) {
      std::optional<size_t> target = FindNode(draft.node, path);
      // A path the author wrote is also tried from each ancestor up to the root, nearest first:
      // the ancestor's own name, then the nodes below it. A default name is looked for only below
      // the node itself.
      for (size_t from = draft.node; !target && is_given && from > 0;) {
        from = nodes_[from].parent;
        target = nodes_[from].name == path ? from : FindNode(from, path);
      }
      if (!target && field.optional && !is_given) return {};
      if (!target) {
        draft.element->Fail(fmt::format("<{}> finds no node \"{}\" for its reference \"{}\"",
                                        draft.element->tag, path, field.name));
      }
      targets.push_back(*target);
    }
    // If "slots" has the children 4, 5 and 6, the text "slots" gives those three, while "slots,"
    // gives the node itself.
    const bool names_holder = is_list && targets.size() == 1 && text.find(',') == text.npos;
    return names_holder ? nodes_[targets.front()].children : targets;
  }

  // The shallowest match below `from`, as Node::Find has it.
  std::optional<size_t> FindNode(size_t from, std::string_view path) const {
    const std::vector<std::string_view> steps = Split(path, '/');
    std::vector<size_t> starts{from};
    // The list grows while it is read, so it is walked by index. Children join behind all nodes of
    // the level before, which puts shallower starting points first.
    for (size_t i = 0; i < starts.size(); ++i) {
      if (const std::optional<size_t> found = Follow(starts[i], steps)) return found;
      const std::vector<size_t>& children = nodes_[starts[i]].children;
      starts.insert(starts.end(), children.begin(), children.end());
    }
    return std::nullopt;
  }

  std::optional<size_t> Follow(size_t node, const std::vector<std::string_view>& steps) const {
    // "." stays, ".." climbs and fails at the root, and a name goes to the first child that bears
    // it. There is no turning back to a second child of the same name.
    for (const std::string_view step : steps) {
      if (step == ".") continue;
      if (step == "..") {
        if (node == 0) return std::nullopt;
        node = nodes_[node].parent;
        continue;
      }
      const std::vector<size_t>& children = nodes_[node].children;
      const auto child =
          std::ranges::find_if(children, [&](size_t index) { return nodes_[index].name == step; });
      if (child == children.end()) return std::nullopt;
      node = *child;
    }
    return node;
  }

  // Held by reference, so the caller's function must outlive the planner; PlanNodes uses the
  // planner within one expression.
  const AtlasLookup& find_atlas_;
  std::map<std::string, std::shared_ptr<Atlas>> atlases_;
  std::vector<NodePlan> nodes_;
  std::vector<Draft> drafts_;
};

}  // namespace

std::vector<NodePlan> PlanNodes(const Markup& root, const AtlasLookup& find_atlas) {
  return Planner(find_atlas).Plan(root);
}
