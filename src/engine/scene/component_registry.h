// The component classes that templates can name.
#pragma once

#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"

// Finds the factory for a class by its name. RegisterComponent files MakeComponent for a type in
// the shared registry, and Find hands it back for the caller to make instances with.
class ComponentRegistry {
 public:
  // Adding a name again replaces its factory.
  void Add(std::string name, ComponentFactory factory) { factories_[std::move(name)] = factory; }

  // Null for an unknown name.
  ComponentFactory Find(std::string_view name) const {
    const auto entry = factories_.find(name);
    return entry == factories_.end() ? nullptr : entry->second;
  }

  const StringMap<ComponentFactory>& All() const { return factories_; }

 private:
  StringMap<ComponentFactory> factories_;
};

template <class T>
void RegisterComponent(std::string name) {
  Service<ComponentRegistry>().Add(std::move(name), &MakeComponent<T>);
}
