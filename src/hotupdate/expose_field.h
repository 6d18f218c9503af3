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
