// Members reached by name. An object offers them by implementing HasProperties:
//
//   void ListProperties(PropertyTable& table) override { table.AddField("level", level_); }
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/model_value.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"

class PropertyTable {
 public:
  struct Member {
    std::function<ModelValue()> get;
    std::function<void(const ModelValue&)> set;  // Empty when read-only.
  };

  // T is bool, int, float or std::string. A field hides a property of the same name.
  template <class T>
  void AddField(std::string name, T& field) {
    members_[std::move(name)] = {[&field] { return field; },
                                 [&field](const ModelValue& value) { field = Convert<T>(value); }};
  }

  template <class T>
  void AddProperty(std::string name, std::function<T()> get, std::function<void(T)> set = {}) {
    Member member{std::move(get)};
    if (set) member.set = [set](const ModelValue& value) { set(Convert<T>(value)); };
    members_.emplace(std::move(name), std::move(member));
  }

  // Without accessors when there is no such member.
  Member Find(std::string_view name) const;

 private:
  // Flags and texts take any value that reads as one; a number takes only its own type.
  template <class T>
  static T Convert(const ModelValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return ModelFlag(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return ModelText(value);
    } else {
      return std::holds_alternative<std::monostate>(value) ? T() : std::get<T>(value);
    }
  }

  StringMap<Member> members_;
};

class HasProperties {
 public:
  virtual void ListProperties(PropertyTable& table) = 0;

 protected:
  ~HasProperties() = default;
};

// One member of one object. Without such a member, or once the object is gone, it is inert.
class ModelProperty {
 public:
  ModelProperty(Ref<Object> source, std::string_view name);

  ModelValue Get() const;
  // False when nothing can be written, and for none, which resets the member. A value that cannot
  // be converted throws.
  bool Set(const ModelValue& value) const;

 private:
  Ref<Object> source_;
  PropertyTable::Member member_;
};
