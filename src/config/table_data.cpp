#include "config/table_data.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <utility>

#include "config/column_access.h"
#include "config/config_util.h"
#include "config/read_stream.h"
#include "config/row_view.h"

namespace {

// Rows are allocated in blocks that grow with the table, each no larger than the rest of the
// file could fill, so a false row count costs nothing; a row is made as it is read.
constexpr std::size_t kLeastBlockRows = 256;
constexpr std::size_t kMostBlockBytes = std::size_t{16} << 20;
constexpr std::size_t kAddedBlockRows = 8;
// A block this large asks for huge pages, so that filling it takes a fault every 2 MB instead of
// every 4 KB.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHugeBlockBytes = 2 * kHugePage;
// How many rows behind the reading the index is written.
constexpr std::size_t kIndexLag = 8;

std::size_t MinRowSize(const TableSchema& schema) {
  std::size_t size = 0;
  for (const TableColumn& column : schema.columns) {
    size += VisitType(column.type,
                      []<class T>(std::type_identity<T>) { return ReadStream::kMinSize<T>; });
  }
  return size;
}

std::uint32_t TagOf(std::string_view key) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
}

}  // namespace

RowBlock::RowBlock(const TableSchema& schema, std::size_t capacity)
    : schema_(&schema), capacity_(capacity) {
  const std::size_t bytes = capacity * schema.row_size;
  const bool huge = bytes >= kHugeBlockBytes;
  const std::size_t align =
      huge ? kHugePage : std::max(schema.row_align, alignof(std::max_align_t));
  const std::size_t rounded = (bytes + align - 1) / align * align;
  rows_ = static_cast<std::byte*>(std::aligned_alloc(align, rounded));
  if (!rows_) throw std::bad_alloc();
  if (huge) madvise(rows_, rounded, MADV_HUGEPAGE);
}

RowBlock::RowBlock(RowBlock&& other) noexcept
    : schema_(other.schema_),
      rows_(std::exchange(other.rows_, nullptr)),
      capacity_(other.capacity_),
      taken_(std::exchange(other.taken_, 0)) {}

RowBlock::~RowBlock() {
  if (!rows_) return;
  schema_->destroy_rows(rows_, taken_);
  std::free(rows_);
}

void TableData::Init() {
  while (!loaded_) {
    TableFile file = ConfigUtil::LoadRes(schema_->FileName(next_segment_));
    if (!file.data && file.ret_code != TableFile::kNotFound) {
      ConfigUtil::LogError("text asset is null");
      return;
    }
    if (file.data && !ReadSegment(std::move(*file.data), next_segment_)) return;
    loaded_ = !file.data || !schema_->segmented;
    next_segment_ = loaded_ ? 0 : next_segment_ + 1;
  }
}

void TableData::Clear() {
  index_.Clear();
  rows_.clear();
  first_rows_ = nullptr;
  first_capacity_ = 0;
  next_segment_ = 0;
  loaded_ = false;
}

bool TableData::ReadSegment(ByteBuffer body, int segment) {
  // The rows' texts stay in the file, so the file stays as long as the rows, even when the file
  // is damaged past its first rows.
  ByteBuffer& file = files_.emplace_back(std::move(body));
  const bool ended = ReadStream(file).ReadInt() == kEndedTextsWord;
  ReadStream stream(file, arena_, ended);
  stream.ReadInt();
  if (const std::string flag = stream.ReadString(true); flag != schema_->Flag(segment)) {
    ConfigUtil::LogWarning("invalid file flag" + flag);
    files_.pop_back();
    return false;
  }
  if (const int columns = stream.ReadShort(); columns != std::ssize(schema_->columns)) {
    ConfigUtil::LogWarning("col cnt invalid" + std::to_string(columns) + " : " +
                           std::to_string(schema_->columns.size()));
    files_.pop_back();
    return false;
  }
  ReadRows(stream, stream.ReadInt());
  return true;
}

void TableData::ReadRows(ReadStream& stream, int count) {
  const auto claimed = static_cast<std::size_t>(std::max(count, 0));
  const std::size_t min_row = MinRowSize(*schema_);
  const std::size_t most = std::min(claimed, stream.Remaining() / min_row);
  index_.Reserve(rows_.size() + most);
  rows_.reserve(rows_.size() + most);
  if (!first_rows_ && most > 0) {
    // Rows that cannot be longer than the rest of the file; a false count costs address space
    // that is never touched.
    const RowBlock& block =
        blocks_.emplace_back(*schema_, std::min<std::size_t>(most, kListed - 1));
    first_rows_ = block.Rows();
    first_capacity_ = block.Capacity();
  }
  const bool text = schema_->HasTextKey();
  // A row joins the index a few rows after it is read. The key comes first, so its slot in the
  // index is fetched as the row is read, and has come from memory by the time it is written.
  std::array<const void*, kIndexLag> pending{};
  std::size_t read = 0;
  const auto commit_pending = [&] {
    for (std::size_t i = read > kIndexLag ? read - kIndexLag : 0; i < read; ++i) {
      Commit(pending[i % kIndexLag]);
    }
  };
  try {
    for (std::size_t left = claimed; left > 0; --left) {
      if (text) {
        if (const std::optional<std::string_view> key = stream.PeekText())
          index_.Prefetch(TagOf(*key));
      } else if (const std::optional<int> key = stream.PeekInt()) {
        index_.Prefetch(static_cast<std::uint32_t>(*key));
      }
      const bool full = blocks_.empty() || blocks_.back().Full();
      void* row = SpareRow(full ? std::min(left, stream.Remaining() / min_row + 1) : 1);
      TakeRow();
      schema_->read_row(stream, row);
      if (read >= kIndexLag) Commit(pending[read % kIndexLag]);
      pending[read++ % kIndexLag] = row;
    }
  } catch (...) {
    // The rows before the damage stay.
    commit_pending();
    throw;
  }
  commit_pending();
}

bool TableData::Add(const void* row) {
  void* copy = SpareRow(kAddedBlockRows);
  schema_->copy_row(copy, row);
  if (!Commit(copy)) {
    schema_->destroy_rows(copy, 1);
    return false;
  }
  TakeRow();
  return true;
}

void* TableData::SpareRow(std::size_t rows_expected) {
  if (blocks_.empty() || blocks_.back().Full()) {
    const std::size_t most = std::max<std::size_t>(kMostBlockBytes / schema_->row_size, 1);
    const std::size_t grown = std::max(kLeastBlockRows, rows_.size());
    blocks_.emplace_back(*schema_,
                         std::clamp<std::size_t>(rows_expected, 1, std::min(grown, most)));
  }
  return blocks_.back().Spare();
}

[[gnu::always_inline]] inline bool TableData::Commit(const void* row) {
  const TableColumn& key = schema_->columns.front();
  const std::uint32_t ref = RefOf(row);
  bool added = false;
  if (key.type == ColumnType::Int) [[likely]] {
    added = index_.Insert(static_cast<std::uint32_t>(FieldOf<int>(row, key)), ref,
                          [](std::uint32_t) { return true; });
  } else {
    const std::string_view text = FieldOf<std::string>(row, key);
    added = index_.Insert(TagOf(text), ref, [&](std::uint32_t other) {
      return FieldOf<std::string>(RowOf(other), key) == text;
    });
  }
  if (!added) [[unlikely]] {
    LogDuplicate(row);
    return false;
  }
  rows_.push_back(row);
  return true;
}

std::uint32_t TableData::RefOf(const void* row) const {
  const std::uintptr_t place =
      reinterpret_cast<std::uintptr_t>(row) - reinterpret_cast<std::uintptr_t>(first_rows_);
  if (first_rows_ && place < first_capacity_ * row_size_) {
    return static_cast<std::uint32_t>(place / row_size_ + 1);
  }
  if (rows_.size() >= kListed) throw std::length_error("too many rows in a table");
  return kListed | static_cast<std::uint32_t>(rows_.size());
}

void TableData::LogDuplicate(const void* row) const {
  ConfigUtil::LogWarning("duplicate key: " +
                         CellText(RowView(*schema_, row).Get(schema_->columns.front())));
}

const void* TableData::Find(std::string_view key) const {
  return RowOf(index_.Find(TagOf(key), [&](std::uint32_t ref) {
    return FieldOf<std::string>(RowOf(ref), schema_->columns.front()) == key;
  }));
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
