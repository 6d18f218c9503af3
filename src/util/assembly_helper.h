// Types and fields by name. Types are known through AssemblyHelper::Register, fields through a
// record's fields() (util/fields.h).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "util/fields.h"

// An attribute that ties a registered class to a value of some enumeration.
class ClassTargetEnumValueAttribute {
 public:
  int TargetEnumValue() const { return target_enum_value_; }

 protected:
  template <typename E>
  void setEnum(E value) {
    target_enum_value_ = static_cast<int>(value);
  }

 private:
  int target_enum_value_ = 0;
};

struct RegisteredType {
  std::string name;
  std::type_index base;
  std::any factory;  // A std::function from the constructor's arguments to a unique_ptr<Base>.
  std::vector<std::any> attributes;
};

class AssemblyHelper : public AttributeReader {
 public:
  // Makes T, a direct subclass of Base constructed from Args, known as `full_name`.
  template <typename T, typename Base, typename... Args>
  static void Register(std::string full_name, std::vector<std::any> attributes = {}) {
    const Factory<Base, Args...> factory = [](Args... args) {
      return std::make_unique<T>(std::move(args)...);
    };
    Add({std::move(full_name), typeid(Base), factory, std::move(attributes)});
  }

  // In name order.
  static std::vector<const RegisteredType*> GetTypes();
  static std::vector<const RegisteredType*> GetTypesByBaseClassType(std::type_index base);

  // Throws std::invalid_argument for an unknown name, another base or other arguments.
  template <typename Base, typename... Args>
  static std::unique_ptr<Base> CreateInstanceByFullName(std::string_view full_name, Args... args) {
    const auto* factory = std::any_cast<Factory<Base, Args...>>(&Find(full_name).factory);
    if (!factory) {
      throw std::invalid_argument(std::string(full_name) + " has another base or constructor");
    }
    return (*factory)(std::move(args)...);
  }

  // Nothing when there is no such member; std::bad_any_cast when it is not a T.
  template <typename T, HasFields Record>
  static std::optional<T> ReflectField(const Record& record, std::string_view name) {
    return Reflect<T, std::is_member_object_pointer>(record, name);
  }
  template <typename T, HasFields Record>
  static std::optional<T> ReflectProperty(const Record& record, std::string_view name) {
    return Reflect<T, std::is_member_function_pointer>(record, name);
  }

  template <HasFields Record>
  static std::vector<std::any> GetClassFieldValues(const Record& record) {
    std::vector<std::any> values;
    ForEachField(record, [&](std::string_view, const auto& value) { values.emplace_back(value); });
    return values;
  }

  // The texts among `values`, each in its place.
  static std::vector<std::optional<std::string>> ToArray(const std::vector<std::any>& values);

 private:
  template <typename Base, typename... Args>
  using Factory = std::function<std::unique_ptr<Base>(Args...)>;

  static void Add(RegisteredType type);
  static const RegisteredType& Find(std::string_view full_name);

  template <typename T, template <typename> typename IsWanted, typename Record>
  static std::optional<T> Reflect(const Record& record, std::string_view name) {
    std::any value;
    const auto read = [&](const auto& field) {
      if (IsWanted<decltype(field.member)>::value && field.name == name && !value.has_value()) {
        value = std::invoke(field.member, record);
      }
    };
    std::apply([&](const auto&... field) { (read(field), ...); }, Record::fields());
    return value.has_value() ? std::optional(std::any_cast<T>(value)) : std::nullopt;
  }
};

struct ClassTargetEnumValueHelper {
  // The registered classes that carry an attribute T, by its value. Throws if two share one.
  template <std::derived_from<ClassTargetEnumValueAttribute> T>
  static std::map<int, const RegisteredType*> GetTargetEnumClassType() {
    std::map<int, const RegisteredType*> classes;
    for (const RegisteredType* type : AssemblyHelper::GetTypes()) {
      for (const std::any& attribute : type->attributes) {
        const T* target = std::any_cast<T>(&attribute);
        if (target && !classes.emplace(target->TargetEnumValue(), type).second) {
          throw std::invalid_argument(type->name + " repeats the value of another class");
        }
      }
    }
    return classes;
  }
};
