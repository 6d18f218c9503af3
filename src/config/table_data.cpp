#include "config/table_data.h"

#include <algorithm>

#include "config/column_access.h"
#include "config/config_util.h"
#include "config/read_stream.h"
#include "config/row_view.h"

namespace {

// Rows are allocated in small blocks as they are read, so a false row count costs nothing.
constexpr std::size_t kMaxBlockRows = 256;
constexpr std::size_t kAddedBlockRows = 8;

// The least a value takes in a file: texts and lists are at least their 16-bit count.
template <class T>
constexpr std::size_t kMinSize = std::is_arithmetic_v<T> ? sizeof(T) : sizeof(std::int16_t);

void Read(ReadStream& stream, int& value) { value = stream.ReadInt(); }
void Read(ReadStream& stream, std::int64_t& value) { value = stream.ReadLong(); }
void Read(ReadStream& stream, float& value) { value = stream.ReadFloat(); }
void Read(ReadStream& stream, bool& value) { value = stream.ReadBool(); }
void Read(ReadStream& stream, std::string& value) { value = stream.ReadString(true); }

template <class T>
void Read(ReadStream& stream, std::vector<T>& list) {
  list.resize(stream.ReadCount(kMinSize<T>));
  for (T& element : list) Read(stream, element);
}

std::size_t MinRowSize(const TableSchema& schema) {
  std::size_t size = 0;
  for (const TableColumn& column : schema.columns) {
    size += VisitType(column.type, []<class T>(std::type_identity<T>) { return kMinSize<T>; });
  }
  return size;
}

std::uint32_t TagOf(std::string_view key) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
}

}  // namespace

void TableData::Init() {
  while (!loaded_) {
    const TableFile file = ConfigUtil::LoadRes(schema_->FileName(next_segment_));
    if (!file.data && file.ret_code != TableFile::kNotFound) {
      ConfigUtil::LogError("text asset is null");
      return;
    }
    if (file.data && !ReadSegment(*file.data, next_segment_)) return;
    loaded_ = !file.data || !schema_->segmented;
    next_segment_ = loaded_ ? 0 : next_segment_ + 1;
  }
}

void TableData::Clear() {
  index_.Clear();
  rows_.clear();
  next_segment_ = 0;
  loaded_ = false;
}

bool TableData::ReadSegment(std::string_view body, int segment) {
  ReadStream stream(body);
  stream.ReadInt();  // The header word means nothing to the client.
  if (const std::string flag = stream.ReadString(true); flag != schema_->Flag(segment)) {
    ConfigUtil::LogWarning("invalid file flag" + flag);
    return false;
  }
  if (const int columns = stream.ReadShort(); columns != std::ssize(schema_->columns)) {
    ConfigUtil::LogWarning("col cnt invalid" + std::to_string(columns) + " : " +
                           std::to_string(schema_->columns.size()));
    return false;
  }
  ReadRows(stream, stream.ReadInt());
  return true;
}

void TableData::ReadRows(ReadStream& stream, int count) {
  const auto claimed = static_cast<std::size_t>(std::max(count, 0));
  index_.Reserve(rows_.size() + std::min(claimed, stream.Remaining() / MinRowSize(*schema_)));
  const bool text = schema_->HasTextKey();
  for (std::size_t left = claimed; left > 0; --left) {
    // The key comes first: its slot in the index is on its way while the rest is read.
    if (text) {
      if (const std::optional<std::string_view> key = stream.PeekText())
        index_.Prefetch(TagOf(*key));
    } else if (const std::optional<int> key = stream.PeekInt()) {
      index_.Prefetch(static_cast<std::uint32_t>(*key));
    }
    void* row = SpareRow(left);
    for (const TableColumn& column : schema_->columns) {
      VisitType(column.type,
                [&]<class T>(std::type_identity<T>) { Read(stream, FieldOf<T>(row, column)); });
    }
    Commit(row);
  }
}

bool TableData::Add(const void* row) {
  void* copy = SpareRow(kAddedBlockRows);
  for (const TableColumn& column : schema_->columns) {
    VisitType(column.type, [&]<class T>(std::type_identity<T>) {
      FieldOf<T>(copy, column) = FieldOf<T>(row, column);
    });
  }
  return Commit(copy);
}

void* TableData::SpareRow(std::size_t rows_expected) {
  if (spare_count_ == 0) {
    const std::size_t count = std::min(rows_expected, kMaxBlockRows);
    blocks_.push_back(Block(schema_->new_rows(count), schema_->delete_rows));
    spare_ = static_cast<std::byte*>(blocks_.back().get());
    spare_count_ = count;
  }
  return spare_;
}

bool TableData::Commit(const void* row) {
  const TableColumn& key = schema_->columns.front();
  const bool text = schema_->HasTextKey();
  if (text ? Find(FieldOf<std::string>(row, key)) : Find(FieldOf<int>(row, key))) {
    ConfigUtil::LogWarning("duplicate key: " + CellText(RowView(*schema_, row).Get(key)));
    return false;
  }
  index_.Insert(text ? TagOf(FieldOf<std::string>(row, key))
                     : static_cast<std::uint32_t>(FieldOf<int>(row, key)),
                row);
  rows_.push_back(row);
  spare_ += schema_->row_size;
  --spare_count_;
  return true;
}

const void* TableData::Find(std::string_view key) const {
  return index_.Find(TagOf(key), [&](const void* row) {
    return FieldOf<std::string>(row, schema_->columns.front()) == key;
  });
}

const void* TableData::FindByColumn(std::string_view column, const TableCell& value) const {
  const TableColumn* searched = schema_->FindColumn(column);
  if (!searched) return nullptr;
  const TableCell wanted = ConvertCell(value, searched->type);
  const auto found = std::ranges::find_if(
      rows_, [&](const void* row) { return RowView(*schema_, row).Get(*searched) == wanted; });
  return found == rows_.end() ? nullptr : *found;
}

TableStore::TableStore() {
  tables_.reserve(AllSchemas().size());
  for (const TableSchema* schema : AllSchemas()) tables_.emplace_back(*schema);
}
