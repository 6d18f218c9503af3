/*
 * Encodes and decodes protobuf records through the library's partial functions, so an unset
 * required field is no error. Encoding fills required scalars on a copy, which leaves the caller's
 * record unchanged. Failures to encode or parse are thrown as CodecError, while the JSON form
 * falls back to an empty object.
 */
#include "protocol/codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/util/json_util.h>

#include <memory>
#include <utility>

#include "engine/base/log.h"

namespace {

namespace pb = google::protobuf;

// Whatever matters also reaches the caller as an exception, so these are never error lines.
void ForwardLibraryLog(pb::LogLevel, const char*, int, const std::string& text) {
  LogWarning("[protobuf] {}", text);
}

// A static's initialiser runs once even when several threads arrive together, so the handler is
// installed a single time.
void RouteLibraryLogOnce() {
  [[maybe_unused]] static pb::LogHandler* const replaced = pb::SetLogHandler(ForwardLibraryLog);
}

// Setting the field explicitly marks it as present, which is what puts a 0 on the wire. Texts,
// enums and records reach the default case and stay unset.
void SetToZero(msg_base& message, const pb::FieldDescriptor* field) {
  const pb::Reflection& reflection = *message.GetReflection();
  switch (field->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: return reflection.SetInt32(&message, field, 0);
    case pb::FieldDescriptor::CPPTYPE_INT64: return reflection.SetInt64(&message, field, 0);
    case pb::FieldDescriptor::CPPTYPE_UINT32: return reflection.SetUInt32(&message, field, 0);
    case pb::FieldDescriptor::CPPTYPE_UINT64: return reflection.SetUInt64(&message, field, 0);
    case pb::FieldDescriptor::CPPTYPE_FLOAT: return reflection.SetFloat(&message, field, 0);
    case pb::FieldDescriptor::CPPTYPE_DOUBLE: return reflection.SetDouble(&message, field, 0);
    case pb::FieldDescriptor::CPPTYPE_BOOL: return reflection.SetBool(&message, field, false);
    default: return;
  }
}

void ZeroUnsetRequiredScalars(msg_base& message) {
  const pb::Descriptor& type = *message.GetDescriptor();
  const pb::Reflection& reflection = *message.GetReflection();
  for (int i = 0; i < type.field_count(); ++i) {
    const pb::FieldDescriptor* field = type.field(i);
    if (!field->message_type()) {
      if (field->is_required() && !reflection.HasField(message, field)) SetToZero(message, field);
    } else if (field->is_repeated()) {
      for (int j = 0; j < reflection.FieldSize(message, field); ++j) {
        ZeroUnsetRequiredScalars(*reflection.MutableRepeatedMessage(&message, field, j));
      }
    } else if (reflection.HasField(message, field)) {
      // Reached only for a record that is present, because MutableMessage would create an absent
      // one and so send it.
      ZeroUnsetRequiredScalars(*reflection.MutableMessage(&message, field));
    }
  }
}

// The partial form is needed because required texts and records may still be unset after the zeros
// are filled in.
std::string Serialize(const msg_base& message) {
  std::string body;
  if (!message.SerializePartialToString(&body)) {
    throw CodecError("cannot encode " + message.GetTypeName());
  }
  return body;
}

}  // namespace

std::string EncodeMessage(const msg_base& message) {
  RouteLibraryLogOnce();
  // A record with all its required fields, at any depth, is written directly and spared the copy.
  if (message.IsInitialized()) return Serialize(message);

  const std::unique_ptr<msg_base> completed(message.New());
  completed->CopyFrom(message);
  ZeroUnsetRequiredScalars(*completed);
  return Serialize(*completed);
}

void DecodeMessage(std::string_view body, msg_base& message) {
  RouteLibraryLogOnce();
  // The library takes the length as an int, so a body above 2147483647 bytes is refused before the
  // cast could change its size.
  if (!std::in_range<int>(body.size()) ||
      !message.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
    throw CodecError("malformed " + message.GetTypeName() + " of " + std::to_string(body.size()) +
                     " bytes");
  }
}

std::string MessageToJson(const msg_base& message) {
  RouteLibraryLogOnce();
  pb::util::JsonPrintOptions options;
  options.preserve_proto_field_names = true;
  std::string text;
  if (!pb::util::MessageToJsonString(message, &text, options).ok()) return "{}";
  return text;
}
