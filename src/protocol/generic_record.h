// Reading and writing bodies by field number, for messages this build has no class for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/generic.pb.h"

namespace msg {

// These read the fields that `record`'s class does not declare, which for a MsgbaseReader is all
// of them. A field that is absent, or has another wire type, reads as 0, false or empty. Of several
// occurrences the single forms give the last.
int32_t ReadInt(const msg_base& record, int tag);
int64_t ReadLong(const msg_base& record, int tag);
bool ReadBool(const msg_base& record, int tag);
float ReadFloat(const msg_base& record, int tag);
double ReadDouble(const msg_base& record, int tag);
std::string ReadString(const msg_base& record, int tag);
std::optional<MsgbaseReader> ReadObject(const msg_base& record, int tag);  // may throw CodecError

std::vector<int32_t> ReadIntArray(const msg_base& record, int tag);
std::vector<int64_t> ReadLongArray(const msg_base& record, int tag);
std::vector<bool> ReadBoolArray(const msg_base& record, int tag);
std::vector<float> ReadFloatArray(const msg_base& record, int tag);
std::vector<double> ReadDoubleArray(const msg_base& record, int tag);
std::vector<std::string> ReadStringArray(const msg_base& record, int tag);
std::vector<MsgbaseReader> ReadObjectArray(const msg_base& record, int tag);

// Appends fields in the order written. Send it as raw bytes: Body() under _msgid().
class MsgbaseWriter {
 public:
  explicit MsgbaseWriter(int32_t msgid = 0) : msgid_(msgid) {}

  int32_t _msgid() const { return msgid_; }
  std::string Body() const;

  void WriteInt(int tag, int32_t value) { WriteLong(tag, value); }
  void WriteLong(int tag, int64_t value);
  void WriteBool(int tag, bool value) { WriteLong(tag, value); }
  void WriteFloat(int tag, float value);
  void WriteDouble(int tag, double value);
  void WriteString(int tag, const std::string& value);
  void WriteObject(int tag, const MsgbaseWriter& value) { WriteString(tag, value.Body()); }

  void WriteIntArray(int tag, const std::vector<int32_t>& values);
  void WriteLongArray(int tag, const std::vector<int64_t>& values);
  void WriteBoolArray(int tag, const std::vector<bool>& values);
  void WriteFloatArray(int tag, const std::vector<float>& values);
  void WriteDoubleArray(int tag, const std::vector<double>& values);
  void WriteStringArray(int tag, const std::vector<std::string>& values);
  void WriteObjectArray(int tag, const std::vector<MsgbaseWriter>& values);

 private:
  int32_t msgid_;
  MsgbaseReader fields_;
};

}  // namespace msg
