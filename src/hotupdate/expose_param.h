// The parameter of a native window that the layer opens, built from a table field by field:
//
//   ExposeWindowParam<AddVitParam>(WindowType::Window_AddVit,
//                                  ParamField("itemId", &AddVitParam::itemId),
//                                  ParamField("mineTeamId", &AddVitParam::mineTeamId));
//
//   WindowManager.ShowWindow(1113, { itemId = 4001 })
//
// A field that the table leaves out keeps the record's default; one of the wrong kind is refused,
// and the window does not open. Any other data crosses as it stands.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/payload.h"
#include "engine/base/service.h"
#include "script/script_convert.h"

struct ScriptWindowParams {
  std::map<int, std::function<Payload(const ScriptValue&)>> of;

  // The window's data, as the layer gave it.
  Payload From(int window_id, const ScriptValue& data) const {
    const auto param = of.find(window_id);
    if (param == of.end() || !data.If<std::shared_ptr<const ScriptValue::Table>>()) {
      return PayloadFromScript(data);
    }
    return param->second(data);
  }
};

template <class Param, class Field>
struct ParamField {
  ParamField(const char* name, Field Param::* member) : name(name), member(member) {}

  void Fill(const ScriptValue& table, Param& param) const {
    const ScriptValue& value = table[name];
    if (!value.IsNil()) param.*member = FromScript<Field>(value);
  }

  const char* name;
  Field Param::* member;
};

template <class Param, class... Fields>
void ExposeWindowParam(int window_id, ParamField<Param, Fields>... fields) {
  Service<ScriptWindowParams>().of[window_id] = [=](const ScriptValue& table) {
    Param param;
    (fields.Fill(table, param), ...);
    return Payload(std::move(param));
  };
}
