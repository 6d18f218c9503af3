// A tree of nodes and components that is read once and can then be built any number of times.
// The packer has already applied styles and includes; docs/content.md describes the format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class Atlas;
struct NodePlan;

// Gives the atlas of a lower-case name, or null.
using AtlasLookup = std::function<std::shared_ptr<Atlas>(std::string_view atlas)>;

class Template {
 public:
  // Null, with an error line that names the place, when the template is broken.
  static std::shared_ptr<Template> Parse(std::string_view xml, std::string name,
                                         const AtlasLookup& find_atlas = {});
  ~Template();

  const std::string& Name() const { return name_; }

  // No hook runs before the whole tree is built and its references are bound. Empty, with an
  // error line, when a reference's target lacks the component it needs.
  Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
  // The same, but the root is left switched off, so that no hook has run yet.
  Ref<Node> InstantiateInactive(Ref<Node> parent = nullptr) const;

 private:
  Template(std::string name, std::vector<NodePlan> nodes);

  std::string name_;
  std::vector<NodePlan> nodes_;
};
