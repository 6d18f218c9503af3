// The saved fields of one stored model, kept as a single preference:
//
//   level|Int32|12,music|Boolean|True,name|String|Null
//
// An entry whose name or text would break that form has a "%" after its type word, and both are
// then percent-encoded. Every other entry is written plainly.
#pragma once

#include <string>
#include <string_view>

#include "core/dic_list.h"
#include "core/model_value.h"

using StoredData = DicList<std::string, ModelValue>;

class ShareObject {
 public:
  // The one object of a path, read at first use.
  static ShareObject& GetLocal(const std::string& path);
  // Deletes the preference of a path; an empty path deletes every preference there is.
  static void Clear(const std::string& path);

  // An entry that cannot be read is logged and skipped.
  explicit ShareObject(std::string path);

  StoredData& Data() { return data_; }
  int Size() const { return data_.Count(); }

  // Writes the table to disk. An empty table leaves the stored text alone.
  void Flush() const;
  // Deletes the stored text; the table stays.
  void Clear() const;

 private:
  void ReadEntry(std::string_view entry);

  std::string path_;
  StoredData data_;
};
