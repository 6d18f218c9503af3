/*
 * Reads and writes protobuf fields by number, using the set of unknown fields that the library
 * keeps on a record. Reads filter by tag and convert by wire type, then either keep all the values
 * or take the last one. Writes append to the unknown fields of a MsgbaseReader, and nested records
 * travel as length-delimited bodies that are decoded again on reading.
 */
#include "protocol/generic_record.h"

#include <bit>
#include <type_traits>

#include "protocol/codec.h"

namespace msg {
namespace {

using google::protobuf::UnknownField;

// T decides which single wire type is accepted, and a field of another type gives nullopt, not a
// conversion. A T that is no number, flag or string is taken for a record class.
template <class T>
std::optional<T> ValueOf(const UnknownField& field) {
  const UnknownField::Type wire = field.type();
  if constexpr (std::is_integral_v<T>) {
    // The cast keeps the low bits, which restores negative numbers: an int32 of -1 travels as the
    // 64-bit value 2^64 - 1 and becomes -1 again. For bool, anything but 0 is true.
    if (wire == UnknownField::TYPE_VARINT) return static_cast<T>(field.varint());
  } else if constexpr (std::is_same_v<T, float>) {
    if (wire == UnknownField::TYPE_FIXED32) return std::bit_cast<float>(field.fixed32());
  } else if constexpr (std::is_same_v<T, double>) {
    if (wire == UnknownField::TYPE_FIXED64) return std::bit_cast<double>(field.fixed64());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (wire == UnknownField::TYPE_LENGTH_DELIMITED) return field.length_delimited();
  } else {
    // A malformed nested body throws CodecError out of the read; it does not count as absent.
    if (const auto body = ValueOf<std::string>(field)) return DecodeMessage<T>(*body);
  }
  return std::nullopt;
}

// Keeps the order of the wire and expects one field per element. A packed run of numbers is one
// length-delimited field, so it yields no numbers here.
template <class T>
std::vector<T> ReadAll(const msg_base& record, int tag) {
  const auto& fields = record.GetReflection()->GetUnknownFields(record);
  std::vector<T> values;
  for (int i = 0; i < fields.field_count(); ++i) {
    if (fields.field(i).number() != tag) continue;
    // A mismatched occurrence is skipped and the rest still count: varint 7, a string and varint 9
    // under one tag read as 7 and 9 for int32_t.
    if (auto value = ValueOf<T>(fields.field(i))) values.push_back(std::move(*value));
  }
  return values;
}

// Converts all occurrences before taking the last, so an earlier malformed record throws as well.
template <class T>
std::optional<T> ReadLast(const msg_base& record, int tag) {
  const std::vector<T> values = ReadAll<T>(record, tag);
  if (values.empty()) return std::nullopt;
  return values.back();
}

}  // namespace

int32_t ReadInt(const msg_base& record, int tag) {
  return ReadLast<int32_t>(record, tag).value_or(0);
}

int64_t ReadLong(const msg_base& record, int tag) {
  return ReadLast<int64_t>(record, tag).value_or(0);
}

bool ReadBool(const msg_base& record, int tag) {
  return ReadLast<bool>(record, tag).value_or(false);
}

float ReadFloat(const msg_base& record, int tag) {
  return ReadLast<float>(record, tag).value_or(0);
}

double ReadDouble(const msg_base& record, int tag) {
  return ReadLast<double>(record, tag).value_or(0);
}

std::string ReadString(const msg_base& record, int tag) {
  return ReadLast<std::string>(record, tag).value_or("");
}

// Stays optional, so that an absent record can be told from an empty one.
std::optional<MsgbaseReader> ReadObject(const msg_base& record, int tag) {
  return ReadLast<MsgbaseReader>(record, tag);
}

std::vector<int32_t> ReadIntArray(const msg_base& record, int tag) {
  return ReadAll<int32_t>(record, tag);
}

std::vector<int64_t> ReadLongArray(const msg_base& record, int tag) {
  return ReadAll<int64_t>(record, tag);
}

std::vector<bool> ReadBoolArray(const msg_base& record, int tag) {
  return ReadAll<bool>(record, tag);
}

std::vector<float> ReadFloatArray(const msg_base& record, int tag) {
  return ReadAll<float>(record, tag);
}

std::vector<double> ReadDoubleArray(const msg_base& record, int tag) {
  return ReadAll<double>(record, tag);
}

std::vector<std::string> ReadStringArray(const msg_base& record, int tag) {
  return ReadAll<std::string>(record, tag);
}

std::vector<MsgbaseReader> ReadObjectArray(const msg_base& record, int tag) {
  return ReadAll<MsgbaseReader>(record, tag);
}

std::string MsgbaseWriter::Body() const { return EncodeMessage(fields_); }

// Also carries WriteInt and WriteBool. A negative int32 is widened with its sign first, the form
// in which protobuf sends it, and a 0 is written, not left out.
void MsgbaseWriter::WriteLong(int tag, int64_t value) {
  fields_.mutable_unknown_fields()->AddVarint(tag, static_cast<uint64_t>(value));
}

// Stores the bit pattern, not a rounded number: 1.0f goes out as 0x3F800000.
void MsgbaseWriter::WriteFloat(int tag, float value) {
  fields_.mutable_unknown_fields()->AddFixed32(tag, std::bit_cast<uint32_t>(value));
}

void MsgbaseWriter::WriteDouble(int tag, double value) {
  fields_.mutable_unknown_fields()->AddFixed64(tag, std::bit_cast<uint64_t>(value));
}

void MsgbaseWriter::WriteString(int tag, const std::string& value) {
  fields_.mutable_unknown_fields()->AddLengthDelimited(tag, value);
}

// Writes one unpacked field per element, the form that ReadAll collects. An empty array writes
// nothing and reads back as empty.
void MsgbaseWriter::WriteIntArray(int tag, const std::vector<int32_t>& values) {
  for (int32_t value : values) WriteInt(tag, value);
}

void MsgbaseWriter::WriteLongArray(int tag, const std::vector<int64_t>& values) {
  for (int64_t value : values) WriteLong(tag, value);
}

void MsgbaseWriter::WriteBoolArray(int tag, const std::vector<bool>& values) {
  for (bool value : values) WriteBool(tag, value);
}

void MsgbaseWriter::WriteFloatArray(int tag, const std::vector<float>& values) {
  for (float value : values) WriteFloat(tag, value);
}

void MsgbaseWriter::WriteDoubleArray(int tag, const std::vector<double>& values) {
  for (double value : values) WriteDouble(tag, value);
}

void MsgbaseWriter::WriteStringArray(int tag, const std::vector<std::string>& values) {
  for (const std::string& value : values) WriteString(tag, value);
}

// Encodes each record to its body in turn; the nested writers' message ids are not written.
void MsgbaseWriter::WriteObjectArray(int tag, const std::vector<MsgbaseWriter>& values) {
  for (const MsgbaseWriter& value : values) WriteObject(tag, value);
}

}  // namespace msg
