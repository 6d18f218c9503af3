// Turns numbers, texts, enumerations, vectors and records with fields() into ByteBuffer bytes and
// back. A record that may be absent is a std::optional; with `null_flag`, every record is preceded
// by a byte that says whether it is there. A failure is logged and gives nothing.
#pragma once

#include <optional>
#include <stdexcept>

#include "core/log_util.h"
#include "util/byte_buffer.h"
#include "util/fields.h"

// Converts a value by choosing a branch for its type at compile time and recursing into elements
// and fields. Write and Read mirror each other, and the bytes carry no type information, so both
// sides must use the same type, field order and null flag. The two public functions are where
// exceptions end: whatever the private ones throw is logged there and becomes std::nullopt.
class StructConvert {
 public:
  static constexpr bool defaultIsReadWriteNullClassFlag = true;

  template <typename T>
  static std::optional<std::vector<uint8_t>> ToBytes(
      const T& value, bool null_flag = defaultIsReadWriteNullClassFlag) {
    try {
      ByteBuffer_Writer writer;
      Write(writer, value, null_flag);
      return writer.ToBytesAndClose();
    } catch (const std::exception& error) {
      LogUtil::LogError(error.what());
      return std::nullopt;
    }
  }

  template <typename T>
  static std::optional<T> ToStruct(std::span<const uint8_t> bytes,
                                   bool null_flag = defaultIsReadWriteNullClassFlag) {
    try {
      ByteBuffer_Reader reader(bytes);
      // A record at the top goes straight to ReadRecord, so that one marked absent comes back as
      // std::nullopt. Read would turn it into a default record.
      if constexpr (HasFields<T>) {
        return ReadRecord<T>(reader, null_flag);
      } else {
        return Read<T>(reader, null_flag);
      }
    } catch (const std::exception& error) {
      LogUtil::LogError(error.what());
      return std::nullopt;
    }
  }

 private:
  template <typename T>
  static void Write(ByteBuffer_Writer& writer, const T& value, bool null_flag) {
    if constexpr (std::is_enum_v<T>) {
      // Enumerations travel as int32_t whatever their underlying type, so their values must fit in
      // it.
      writer.Write(static_cast<int32_t>(value));
    } else if constexpr (VectorType<T>) {
      writer.Write(static_cast<int32_t>(value.size()));
      for (const auto& element : value) Write(writer, element, null_flag);
    } else if constexpr (OptionalType<T>) {
      static_assert(HasFields<typename T::value_type>, "only a record can be absent");
      // The record branch writes the presence byte itself; writing it here as well would shift
      // everything after it.
      if (value) return Write(writer, *value, null_flag);
      // Without the flag a reader could not tell that the record is missing and would take the
      // following bytes for its fields.
      if (!null_flag) throw std::invalid_argument("an absent record needs the null flag");
      writer.Write(false);
    } else if constexpr (HasFields<T>) {
      // With the flag, a vector of two records is the count 2, then a true byte and the fields,
      // twice over.
      if (null_flag) writer.Write(true);
      ForEachField(value, [&](auto, const auto& field) { Write(writer, field, null_flag); });
    } else {
      static_assert(Arithmetic<T> || std::is_same_v<T, std::string>, "不支持转换的类型:");
      writer.Write(value);
    }
  }

  template <typename T>
  static T Read(ByteBuffer_Reader& reader, bool null_flag) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(reader.ReadInt32());
    } else if constexpr (VectorType<T>) {
      return ReadArray<typename T::value_type>(reader, null_flag);
    } else if constexpr (OptionalType<T>) {
      return ReadRecord<typename T::value_type>(reader, null_flag);
    } else if constexpr (HasFields<T>) {
      // A plain field has no way to be absent, so a nested record marked absent becomes a default
      // one.
      return ReadRecord<T>(reader, null_flag).value_or(T());
    } else if constexpr (std::is_same_v<T, std::string>) {
      return reader.ReadString();
    } else {
      return reader.Read<T>();
    }
  }

  template <typename T>
  static std::vector<T> ReadArray(ByteBuffer_Reader& reader, bool null_flag) {
    const int32_t count = reader.ReadInt32();
    // Stops a corrupt count before the loop starts: 1000 with 10 bytes left throws. This counts on
    // an element taking at least one byte. std::cmp_greater keeps a negative count negative, so it
    // passes here and gives an empty vector.
    if (std::cmp_greater(count, reader.Remaining())) {
      throw std::length_error("an array's count is larger than the data after it");
    }
    std::vector<T> elements;
    for (int32_t i = 0; i < count; ++i) elements.push_back(Read<T>(reader, null_flag));
    return elements;
  }

  template <typename T>
  static std::optional<T> ReadRecord(ByteBuffer_Reader& reader, bool null_flag) {
    // The presence byte is consumed only when the flag is set, in step with Write.
    if (null_flag && !reader.ReadBoolean()) return std::nullopt;
    T record{};
    // Fields are filled in the order ForEachField visits them, so reordering a record's fields
    // changes its byte format.
    ForEachField(record, [&]<typename F>(auto, F& field) { field = Read<F>(reader, null_flag); });
    return record;
  }
};
