// What a pool makes its copies from.
#pragma once

#include <memory>
#include <string>

#include "assets/loading/asset.h"
#include "engine/scene/node.h"

// A template or a node of the scene.
class Prototype {
 public:
  Prototype() = default;
  Prototype(std::shared_ptr<Template> source);
  Prototype(Ref<Node> source);
  // Stands in for a missing template: its copies are empty nodes.
  static Prototype Blank(std::string name);

  explicit operator bool() const { return template_ || node_ || blank_; }
  const std::string& Name() const { return name_; }
  // Empty unless it is a template.
  Asset LoadedAsset() const { return template_; }

  // Named like the prototype. Empty when there is none.
  Ref<Node> Copy(const Ref<Node>& parent) const;

 private:
  std::string name_;
  std::shared_ptr<Template> template_;
  Ref<Node> node_;
  bool blank_ = false;
};
