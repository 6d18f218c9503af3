// Any bytes as any table either load, with every row under its key, or fail with an exception.

#include <cstdlib>

#include "config/row_view.h"
#include "config/table_data.h"
#include "config/table_writer.h"
#include "engine/base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  SetLogEcho(false);
  const TableSchema& schema = *AllSchemas()[data[0] % AllSchemas().size()];
  // Most inputs get a valid header up to the row count, so that they reach the rows: with the
  // first word of a file with a directory, or of one without.
  std::string body = data[1] == 0 ? "" : EncodeTable(schema, {});
  body.resize(body.empty() ? 0 : body.size() - kDirectoryTailSize - sizeof(int32_t));
  if (data[1] == 1) body[0] = static_cast<char>(kEndedTextsWord);
  body.append(reinterpret_cast<const char*>(data + 2), size - 2);

  TableData table(schema);
  try {
    table.ReadSegment(body, 0);
  } catch (const std::out_of_range&) {
    // The rows before the damage stay, and are checked like any others; a damaged directory adds
    // none.
  }
  for (const void* row : table.Rows()) {
    const TableCell key = RowView(schema, row).Get(schema.columns.front());
    const void* found = schema.HasTextKey() ? table.Find(std::get<std::string>(key))
                                            : table.Find(std::get<int>(key));
    if (found != row) std::abort();
  }
  return 0;
}
