#include "script/script_convert.h"

#include <fmt/core.h>
#include <google/protobuf/message.h>

namespace {

using Field = google::protobuf::FieldDescriptor;

template <class... Plain>
std::optional<ScriptValue> Unpack(const Payload& payload) {
  std::optional<ScriptValue> value;
  ((payload.If<Plain>() ? void(value = ToScript(payload.As<Plain>())) : void()), ...);
  return value;
}

}  // namespace

void script_detail::ForEachShownField(const msg_base& message,
                                      FunctionRef<void(const Field* field, int size)> shown) {
  const google::protobuf::Descriptor& type = *message.GetDescriptor();
  const auto& access = *message.GetReflection();
  // A required number that never came reads as zero, as it does in the client.
  for (int i = 0; i < type.field_count(); ++i) {
    const Field* field = type.field(i);
    if (field->is_repeated()) {
      shown(field, access.FieldSize(message, field));
    } else if ((field->is_required() && !field->message_type()) ||
               access.HasField(message, field)) {
      shown(field, kSingular);
    }
  }
}

ScriptValue script_detail::ReadField(const msg_base& message, const Field* field, int index) {
  const auto& access = *message.GetReflection();
#define READ(Kind)                                               \
  ToScript(index == kSingular ? access.Get##Kind(message, field) \
                              : access.GetRepeated##Kind(message, field, index))
  switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return READ(Int32);
    case Field::CPPTYPE_INT64: return READ(Int64);
    case Field::CPPTYPE_UINT32: return READ(UInt32);
    case Field::CPPTYPE_UINT64: return READ(UInt64);
    case Field::CPPTYPE_DOUBLE: return READ(Double);
    case Field::CPPTYPE_FLOAT: return READ(Float);
    case Field::CPPTYPE_BOOL: return READ(Bool);
    case Field::CPPTYPE_ENUM: return READ(EnumValue);
    case Field::CPPTYPE_STRING: return READ(String);
    case Field::CPPTYPE_MESSAGE: return MessageToScript(ReadMessage(message, field, index));
  }
#undef READ
}

const msg_base& script_detail::ReadMessage(const msg_base& message, const Field* field, int index) {
  const auto& access = *message.GetReflection();
  return index == kSingular ? access.GetMessage(message, field)
                            : access.GetRepeatedMessage(message, field, index);
}

ScriptValue MessageToScript(const msg_base& message) {
  using namespace script_detail;
  ScriptValue::Table record;
  record.fields.reserve(message.GetDescriptor()->field_count());
  ForEachShownField(message, [&](const Field* field, int size) {
    if (size == kSingular) return record.Set(field->name(), ReadField(message, field, kSingular));
    ScriptValue::Table list;
    list.items.reserve(size);
    for (int index = 0; index < size; ++index)
      list.items.push_back(ReadField(message, field, index));
    record.Set(field->name(), ScriptValue::OfTable(std::move(list)));
  });
  return ScriptValue::OfTable(std::move(record));
}

void script_detail::WriteField(const ScriptValue& value, const Field& field, msg_base& message) {
  const auto& access = *message.GetReflection();
#define WRITE(Kind, Type)                                                           \
  field.is_repeated() ? access.Add##Kind(&message, &field, FromScript<Type>(value)) \
                      : access.Set##Kind(&message, &field, FromScript<Type>(value))
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return WRITE(Int32, std::int32_t);
    case Field::CPPTYPE_INT64: return WRITE(Int64, std::int64_t);
    case Field::CPPTYPE_UINT32: return WRITE(UInt32, std::uint32_t);
    case Field::CPPTYPE_UINT64: return WRITE(UInt64, std::uint64_t);
    case Field::CPPTYPE_DOUBLE: return WRITE(Double, double);
    case Field::CPPTYPE_FLOAT: return WRITE(Float, float);
    case Field::CPPTYPE_BOOL: return WRITE(Bool, bool);
    case Field::CPPTYPE_ENUM: return WRITE(EnumValue, int);
    case Field::CPPTYPE_STRING: return WRITE(String, std::string);
    case Field::CPPTYPE_MESSAGE:
      return FillMessage(value, field.is_repeated() ? *access.AddMessage(&message, &field)
                                                    : *access.MutableMessage(&message, &field));
  }
#undef WRITE
}

const Field& script_detail::FieldNamed(const msg_base& message, const ScriptValue& name) {
  const Field* field = message.GetDescriptor()->FindFieldByName(name.Text());
  if (!field) {
    throw ScriptError(
        fmt::format("{} has no field {}", message.GetDescriptor()->name(), name.Text()));
  }
  return *field;
}

ScriptValue MessageForCall(const msg_base& message) {
  return ScriptValue::OfHandle(MessageInCall{&message});
}

void FillMessage(const ScriptValue& fields, msg_base& message) {
  if (fields.IsNil()) return;
  using namespace script_detail;
  for (const auto& [name, value] : fields.AsTable().fields) {
    const Field& field = FieldNamed(message, name);
    if (field.is_repeated()) {
      for (const ScriptValue& each : value.AsTable().items) WriteField(each, field, message);
    } else {
      WriteField(value, field, message);
    }
  }
}

ScriptValue PayloadToScript(const Payload& payload) {
  if (payload.IsEmpty()) return {};
  const auto plain = Unpack<ScriptValue, bool, int, std::int64_t, float, double, std::string,
                            Payload::List, Ref<Node>>(payload);
  return plain ? *plain : ScriptValue::OfHandle(payload);
}

Payload PayloadFromScript(const ScriptValue& value) {
  if (value.IsNil()) return {};
  if (const auto* handle = value.If<ScriptValue::Handle>()) return **handle;
  if (const auto* flag = value.If<bool>()) return *flag;
  if (const auto* text = value.If<std::string>()) return *text;
  if (const auto* number = value.If<double>()) return static_cast<float>(*number);
  if (const auto* whole = value.If<std::int64_t>()) {
    return std::in_range<int>(*whole) ? Payload(static_cast<int>(*whole)) : Payload(*whole);
  }
  return value;
}
