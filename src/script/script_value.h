// A value on its way between the client and the script layer. ToScript and FromScript, in
// script_convert.h, turn the client's types into one and back.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/payload.h"

class ScriptError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class ScriptValue {
 public:
  struct Table;
  using List = std::vector<ScriptValue>;
  // One of the layer's does nothing once that layer has been released.
  using Function = Callback<ScriptValue(const List&)>;
  // Something that crosses as itself and not as a copy: a node, a view, a model's record.
  using Handle = std::shared_ptr<const Payload>;
  using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                               std::shared_ptr<const Table>, Function, Handle>;

  ScriptValue() = default;
  explicit ScriptValue(Variant value) : value_(std::move(value)) {}
  static ScriptValue OfTable(Table table);
  static ScriptValue OfHandle(Payload target);

  const Variant& Get() const { return value_; }
  template <class T>
  const T* If() const {
    return std::get_if<T>(&value_);
  }
  // Null unless this is a handle whose payload is a T.
  template <class T>
  const T* IfHandle() const {
    return If<Handle>() ? (*If<Handle>())->If<T>() : nullptr;
  }

  bool IsNil() const { return If<std::monostate>() != nullptr; }
  // As in Lua: everything but nil and false.
  bool IsTrue() const { return If<bool>() ? *If<bool>() : !IsNil(); }

  // These throw ScriptError for a value of another kind.
  std::int64_t Integer() const;
  double Number() const;
  const std::string& Text() const;
  const Table& AsTable() const;
  const Function& AsFunction() const;
  // Nil when the table has no such field.
  const ScriptValue& operator[](std::string_view field) const;

  [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

  static const ScriptValue& Nil();

 private:
  Variant value_;
};

struct ScriptValue::Table {
  void Set(std::string_view field, ScriptValue value) {
    fields.emplace_back(ScriptValue(std::string(field)), std::move(value));
  }

  List items;  // The part with the keys 1, 2, 3...
  std::vector<std::pair<ScriptValue, ScriptValue>> fields;
};
