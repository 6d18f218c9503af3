// A field of a model that scripts both read and write:
//
//   ExposeField("BattleManager.IsInBattle", &BattleManager::IsInBattle);
//
//   BattleManager.IsInBattle()   BattleManager.SetIsInBattle(true)
#pragma once

#include "engine/base/strings.h"
#include "hotupdate/expose.h"

template <class Model, class Field>
void ExposeField(std::string name, Field Model::* field) {
  Expose(name, field);
  const size_t member = name.rfind('.') + 1;
  name.replace(member, 1, "Set" + ToUpper(name.substr(member, 1)));
  Expose(name, [field](const ScriptValue& value) {
    if constexpr (script_detail::kIs<Field, std::shared_ptr>) {
      using Message = std::remove_const_t<typename Field::element_type>;
      Model::Instance().*field =
          value.IsNil() ? nullptr : std::make_shared<Message>(FromScript<Message>(value));
    } else {
      Model::Instance().*field = FromScript<Field>(value);
    }
  });
}

// A value that scripts read as a field of its namespace, and assign when there is a setter:
//
//   ExposeProperty("ScreenMoveCtl.isClickElement", [] { return Flag(); }, [](bool on) { ... });
//
//   local clicked = ScreenMoveCtl.isClickElement     ScreenMoveCtl.isClickElement = false
//
// Assigning one without a setter is an error.
template <class Get, class Set = std::nullptr_t>
void ExposeProperty(std::string name, Get get, Set set = nullptr) {
  using namespace script_detail;
  ScriptExports::Property property;
  property.get = AsFunction(std::move(get), kShape<Get>);
  if constexpr (std::is_null_pointer_v<Set>) {
    property.set = {Owner::Forever(), [name](const ScriptValue::List&) -> ScriptValue {
                      throw ScriptError(name + " can be read, not set");
                    }};
  } else {
    property.set = AsFunction(std::move(set), kShape<Set>);
  }
  Service<ScriptExports>().properties[std::move(name)] = std::move(property);
}
