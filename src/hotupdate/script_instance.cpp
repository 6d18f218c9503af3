#include "hotupdate/script_instance.h"

#include "hotupdate/interpreter.h"
#include "hotupdate/script_layer.h"
#include "script/script_convert.h"

ScriptInstance::ScriptInstance(std::string class_name, std::string_view field, Object& adapter)
    : class_name_(std::move(class_name)),
      interpreter_(ScriptLayer::Instance().GetInterpreter()),
      self_(interpreter_->Instantiate(class_name_, field, ToScript(adapter))) {}

std::optional<ScriptValue> ScriptInstance::Forward(std::string_view method,
                                                   ScriptValue::List args) const {
  const ScriptValue body = interpreter_ ? interpreter_->Member(self_, method) : ScriptValue();
  if (body.IsNil()) return std::nullopt;
  args.insert(args.begin(), self_);
  return ScriptLayer::Instance().Overrides().Run(this, method,
                                                 [&] { return body.AsFunction()(args); });
}

std::string ScriptInstance::ToString() const {
  const auto text = Forward("ToString");
  return text ? text->Text() : class_name_;
}
