/*
 * Picks the source of a copy in the order template, node, blank; a prototype with none of them
 * yields null.
 */
#include "assets/pools/prototype.h"

#include "engine/template/template.h"

// name_ is declared before template_, so source is still intact when its name is read.
Prototype::Prototype(std::shared_ptr<Template> source)
    : name_(source ? source->Name() : ""), template_(std::move(source)) {}

Prototype::Prototype(Ref<Node> source)
    : name_(source ? source->Name() : ""), node_(std::move(source)) {}

Prototype Prototype::Blank(std::string name) {
  Prototype blank;
  blank.name_ = std::move(name);
  blank.blank_ = true;
  return blank;
}

Ref<Node> Prototype::Copy(const Ref<Node>& parent) const {
  if (template_) return template_->Instantiate(parent);
  if (node_) return node_->Clone(parent);
  return blank_ ? Node::Create(name_, parent) : nullptr;
}
