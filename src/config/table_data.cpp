#include "config/table_data.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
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
// How many rows ahead of the index their slots are fetched, where the index is written from the
// rows' tags alone.
constexpr std::size_t kCommitLag = 32;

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

// Where the second half of the rows of a file begins, and where its rows end, as the file's last
// bytes tell; nothing when they tell nothing, or nothing that `count` rows of at least `min_row`
// bytes from `first` on could fill.
struct Halves {
  std::size_t second;
  std::size_t end;
};
std::optional<Halves> FindHalves(std::string_view file, std::size_t first, std::size_t count,
                                 std::size_t min_row) {
  constexpr std::size_t kTail = sizeof(std::uint32_t) + sizeof kHalvesWord;
  if (count < static_cast<std::size_t>(kLeastRowsInHalves) || file.size() < first + kTail) {
    return std::nullopt;
  }
  const std::size_t end = file.size() - kTail;
  std::uint64_t word;
  std::memcpy(&word, file.data() + end + sizeof(std::uint32_t), sizeof word);
  std::uint32_t second;
  std::memcpy(&second, file.data() + end, sizeof second);
  if (word != kHalvesWord || second < first || second > end ||
      (second - first) / min_row < count - count / 2 || (end - second) / min_row < count / 2) {
    return std::nullopt;
  }
  return Halves{second, end};
}

// The inverse of an odd number modulo 2^64, by Newton's iteration: each step doubles the bits
// that are right, and an odd number is its own inverse to three bits.
std::uint64_t InverseOf(std::uint64_t odd) {
  std::uint64_t inverse = odd;
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}

}  // namespace

TableData::TableData(const TableSchema& schema)
    : schema_(&schema),
      row_size_(schema.row_size),
      row_shift_(std::countr_zero(schema.row_size)),
      row_inverse_(InverseOf(schema.row_size >> std::countr_zero(schema.row_size))) {}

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
      taken_(std::exchange(other.taken_, 0)),
      owning_(other.owning_) {}

RowBlock::~RowBlock() {
  if (!rows_) return;
  if (owning_) schema_->destroy_rows(rows_, taken_);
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
  first_bytes_ = 0;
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
  const std::size_t count = static_cast<std::size_t>(std::max(stream.ReadInt(), 0));
  if (const std::optional<Halves> halves =
          FindHalves(file.view(), stream.Position(), count, MinRowSize(*schema_))) {
    ReadHalves(file, ended, stream.Position(), halves->second, halves->end, count);
  } else {
    ReadRows(stream, count);
  }
  return true;
}

void TableData::ReadRows(ReadStream& stream, std::size_t claimed) {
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
    first_bytes_ = block.Capacity() * row_size_;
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
      schema_->read_row(&stream, &row);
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

void TableData::ReadHalves(const ByteBuffer& file, bool ended, std::size_t first,
                           std::size_t second, std::size_t end, std::size_t count) {
  const std::size_t in_first = count - count / 2;
  const std::size_t in_second = count / 2;
  index_.Reserve(rows_.size() + count);
  rows_.reserve(rows_.size() + count);
  const std::size_t block = blocks_.size();
  std::byte* const rows = blocks_.emplace_back(*schema_, count).Rows();
  if (!first_rows_) {
    first_rows_ = rows;
    first_bytes_ = count * row_size_;
  }
  const auto row = [&](std::size_t i) { return rows + i * row_size_; };

  // Quiet, as what they fail to read is read again.
  ReadStream halves[] = {ReadStream(file, first, second, arena_, ended, true),
                         ReadStream(file, second, end, arena_, ended, true)};
  // The rows' tags, taken while the rows are at hand, so that the index is written later from
  // them alone.
  const auto tags = std::make_unique_for_overwrite<std::uint32_t[]>(count);
  std::size_t paired = 0;
  try {
    for (; paired < in_second; ++paired) {
      void* const pair[] = {row(paired), row(in_first + paired)};
      schema_->read_two_rows(halves, pair);
      tags[paired] = TagOfRow(pair[0]);
      tags[in_first + paired] = TagOfRow(pair[1]);
    }
  } catch (const std::exception&) {
    // Neither stream has moved past the pair, whose rows own nothing.
  }

  blocks_[block].Take(paired);
  CommitRows(row(0), tags.get(), paired);
  ReadStream rest(file, halves[0].Position(), end, arena_, ended);
  try {
    ReadRows(rest, in_first - paired);
  } catch (...) {
    // The rows of the second half lie past the damage.
    schema_->destroy_rows(row(in_first), paired);
    throw;
  }
  if (rest.Position() != second) {
    // The second half was said to begin elsewhere, and its rows were read from there.
    schema_->destroy_rows(row(in_first), paired);
    ReadRows(rest, in_second);
    return;
  }
  blocks_[block].Take(paired);
  CommitRows(row(in_first), tags.get() + in_first, paired);
  ReadStream last(file, halves[1].Position(), end, arena_, ended);
  ReadRows(last, in_second - paired);
}

void TableData::CommitRows(const std::byte* rows, const std::uint32_t* tags, std::size_t count) {
  if (count == 0) return;
  const std::uint32_t first = RefOf(rows);
  if (!schema_->HasTextKey() && !(first & kListed)) [[likely]] {
    // Rows of the first block: each is named by the place after the one before it.
    index_.Reserve(index_.Size() + count);
    rows_.reserve(rows_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
      if (i + kCommitLag < count) index_.Prefetch(tags[i + kCommitLag]);
      const std::byte* row = rows + i * row_size_;
      if (index_.InsertReserved(tags[i], first + static_cast<std::uint32_t>(i),
                                [](std::uint32_t) { return true; })) [[likely]] {
        rows_.push_back(row);
      } else {
        LogDuplicate(row);
      }
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kCommitLag < count) index_.Prefetch(tags[i + kCommitLag]);
    Commit(rows + i * row_size_, tags[i]);
  }
}

bool TableData::Add(const void* row) {
  void* copy = SpareRow(kAddedBlockRows);
  schema_->copy_row(copy, row);
  if (!Commit(copy)) {
    schema_->destroy_rows(copy, 1);
    return false;
  }
  blocks_.back().TakeOwning();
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

[[gnu::always_inline]] inline std::uint32_t TableData::TagOfRow(const void* row) const {
  const TableColumn& key = schema_->columns.front();
  if (key.type == ColumnType::Int) [[likely]]
    return static_cast<std::uint32_t>(FieldOf<int>(row, key));
  return TagOf(FieldOf<std::string>(row, key));
}

[[gnu::always_inline]] inline bool TableData::Commit(const void* row, std::uint32_t tag) {
  const TableColumn& key = schema_->columns.front();
  const std::uint32_t ref = RefOf(row);
  bool added = false;
  if (key.type == ColumnType::Int) [[likely]] {
    // An int key is its own tag.
    added = index_.Insert(tag, ref, [](std::uint32_t) { return true; });
  } else {
    const std::string_view text = FieldOf<std::string>(row, key);
    added = index_.Insert(tag, ref, [&](std::uint32_t other) {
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
  if (first_rows_ && place < first_bytes_) {
    return static_cast<std::uint32_t>((place >> row_shift_) * row_inverse_ + 1);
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
