// The script's half of an adapter: one object of a script class.
#pragma once

#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "script/script_value.h"

class Interpreter;

class ScriptInstance {
 public:
  // The object finds `adapter` in its `field`. Throws ScriptError for an unknown class.
  ScriptInstance(std::string class_name, std::string_view field, Object& adapter);

  // The result of the class's override. Nothing when the client's own body is to run: the class has
  // no such method, that method is itself the caller, or its layer is gone. Throws ScriptError.
  std::optional<ScriptValue> Forward(std::string_view method, ScriptValue::List args = {}) const;

  const std::string& ClassName() const { return class_name_; }
  // What the class's ToString gives, or else its name.
  std::string ToString() const;

 private:
  std::string class_name_;
  Ref<Interpreter> interpreter_;
  ScriptValue self_;
};
