/*
 * Keeps registered types in one map keyed by full name, shared through the Service. Add fills it,
 * and the lookups hand out references and pointers into it rather than copies. Map nodes stay put,
 * so these survive later additions.
 */
#include "util/assembly_helper.h"

#include "engine/base/service.h"

namespace {

struct TypeRegistry {
  std::map<std::string, RegisteredType, std::less<>> types;
};

}  // namespace

void AssemblyHelper::Add(RegisteredType type) {
  // Copied first, since the move below empties type while the name still serves as key and in the
  // error text.
  const std::string name = type.name;
  if (!Service<TypeRegistry>().types.emplace(name, std::move(type)).second) {
    throw std::invalid_argument("the type " + name + " is registered twice");
  }
}

const RegisteredType& AssemblyHelper::Find(std::string_view full_name) {
  const auto& types = Service<TypeRegistry>().types;
  const auto it = types.find(full_name);
  if (it == types.end()) throw std::invalid_argument("no type is named " + std::string(full_name));
  return it->second;
}

std::vector<const RegisteredType*> AssemblyHelper::GetTypes() {
  std::vector<const RegisteredType*> types;
  for (const auto& [name, type] : Service<TypeRegistry>().types) types.push_back(&type);
  return types;
}

std::vector<const RegisteredType*> AssemblyHelper::GetTypesByBaseClassType(std::type_index base) {
  std::vector<const RegisteredType*> types = GetTypes();
  // Matches the exact base given at registration, so a type registered under a class derived from
  // `base` is left out.
  std::erase_if(types, [base](const RegisteredType* type) { return type->base != base; });
  return types;
}

std::vector<std::optional<std::string>> AssemblyHelper::ToArray(
    const std::vector<std::any>& values) {
  std::vector<std::optional<std::string>> texts;
  for (const std::any& value : values) {
    // The pointer form yields null for another type instead of throwing; a const char* also
    // becomes nullopt.
    const auto* text = std::any_cast<std::string>(&value);
    texts.push_back(text ? std::optional(*text) : std::nullopt);
  }
  return texts;
}
