// A template after parsing: every name is looked up and every value converted.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/template/template.h"

struct Markup;

// Fields are named by their position in the component's Describe(), nodes by theirs in the plan.
struct ComponentPlan {
  struct Binding {
    size_t field;
    std::vector<size_t> targets;
  };

  ComponentFactory factory = nullptr;
  std::unique_ptr<Component> sample;  // Holds the converted values; it is never on a node.
  std::vector<size_t> given_fields;
  std::vector<Binding> bindings;
  bool enabled = true;
};

struct NodePlan {
  std::string name;
  std::string place;
  size_t parent = 0;
  std::vector<size_t> children;
  Placement placement;
  std::array<bool, 2> auto_size{};  // Width and height.
  Vec2 scale{1, 1};
  float rotation = 0;
  bool active = true;
  std::vector<ComponentPlan> components;
};

// Parents come before their children, so the root is first. Throws ContentError.
std::vector<NodePlan> PlanNodes(const Markup& root, const AtlasLookup& find_atlas);
