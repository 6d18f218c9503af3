/*
 * Asks an object for a fresh table of its members and keeps only the accessors of the one that was
 * named.
 */
#include "core/model_property.h"

PropertyTable::Member PropertyTable::Find(std::string_view name) const {
  const auto found = members_.find(name);
  return found == members_.end() ? Member() : found->second;
}

ModelProperty::ModelProperty(Ref<Object> source, std::string_view name) : source_(source) {
  auto* const lister = dynamic_cast<HasProperties*>(source.Get());
  if (!lister) return;
  PropertyTable table;
  lister->ListProperties(table);
  member_ = table.Find(name);
}

ModelValue ModelProperty::Get() const {
  // The object is tested before the accessor, which may hold a reference to one of its fields.
  return source_ && member_.get ? member_.get() : ModelValue();
}

bool ModelProperty::Set(const ModelValue& value) const {
  if (!source_ || !member_.set) return false;
  member_.set(value);
  return !std::holds_alternative<std::monostate>(value);
}
