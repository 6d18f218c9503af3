#include "config/table_data.h"

#include <fmt/format.h>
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
// How many rows ahead of the index their slots are fetched, where the index is written from a
// file's directory.
constexpr std::size_t kDirectoryLag = 32;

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

// One row's entry in a file's directory.
struct DirectoryEntry {
  std::int32_t key;
  std::uint32_t begin;
};
DirectoryEntry EntryAt(std::string_view file, std::size_t directory, std::size_t place) {
  DirectoryEntry entry;
  std::memcpy(&entry.key, file.data() + directory + place * kDirectoryEntrySize, sizeof entry.key);
  std::memcpy(&entry.begin,
              file.data() + directory + place * kDirectoryEntrySize + sizeof entry.key,
              sizeof entry.begin);
  return entry;
}

[[noreturn]] void FailDirectory(std::string_view what) {
  throw std::out_of_range(fmt::format("the directory of the table file is damaged: {}", what));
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
  listed_.clear();
  deferred_.clear();
  listed_parts_ = 0;
  unsettled_ = false;
  refused_ = false;
  first_rows_ = nullptr;
  first_bytes_ = 0;
  first_states_ = nullptr;
  next_segment_ = 0;
  loaded_ = false;
}

bool TableData::ReadSegment(ByteBuffer body, int segment) {
  // The rows' texts stay in the file, so the file stays as long as the rows, even when the file
  // is damaged past its first rows.
  ByteBuffer& file = files_.emplace_back(std::move(body));
  const int word = ReadStream(file).ReadInt();
  const bool directory = word == kDirectoryTextsWord;
  const bool ended = directory || word == kEndedTextsWord;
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
  if (directory) {
    ReadDirectory(file, stream.Position(), count);
  } else {
    ReadRows(stream, count);
  }
  return true;
}

void TableData::ReadRows(ReadStream& stream, std::size_t claimed) {
  const std::size_t min_row = MinRowSize(*schema_);
  const std::size_t most = std::min(claimed, stream.Remaining() / min_row);
  index_.Reserve(index_.Size() + most);
  ListDeferred();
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

void TableData::ReadDirectory(ByteBuffer& bytes, std::size_t first, std::size_t count) {
  const std::string_view file = bytes.view();
  if (file.size() < first + kDirectoryTailSize) FailDirectory("the file ends before it");
  const std::size_t tail = file.size() - kDirectoryTailSize;
  std::uint32_t end;
  std::memcpy(&end, file.data() + tail, sizeof end);
  std::uint64_t word;
  std::memcpy(&word, file.data() + tail + sizeof end, sizeof word);
  if (word != kRowDirectoryWord) FailDirectory("its last word is not there");
  const std::size_t min_row = MinRowSize(*schema_);
  if (end < first || end > tail || (tail - end) % kDirectoryEntrySize != 0 ||
      (tail - end) / kDirectoryEntrySize != count || (end - first) / min_row < count ||
      count >= kListed) {
    FailDirectory(fmt::format("it does not hold the {} rows that the file counts", count));
  }
  // Each row's entry is read as it is stored, its key less the key before and its size, and
  // written back in its place as its key and where it begins. Every row, and a text key, is
  // checked before any row joins the table, so that a damaged directory adds nothing.
  const bool text = schema_->HasTextKey();
  // The rows whose text key is translated or mended as it is read: such a key is held by its row
  // alone, which is made before it joins the index.
  std::vector<std::size_t> made_for_key;
  char* entry = bytes.data() + end;
  std::uint32_t key = 0;
  std::size_t begin = first;
  for (std::size_t place = 0; place < count; ++place, entry += kDirectoryEntrySize) {
    std::uint32_t step;
    std::uint32_t size;
    std::memcpy(&step, entry, sizeof step);
    std::memcpy(&size, entry + sizeof step, sizeof size);
    key += step;
    const std::size_t next = begin + size;
    if (size < min_row || next > end)
      FailDirectory(fmt::format("row {} is too short or too long", place + 1));
    const auto at = static_cast<std::uint32_t>(begin);
    std::memcpy(entry, &key, sizeof key);
    std::memcpy(entry + sizeof key, &at, sizeof at);
    if (text) {
      ReadStream stream(file, begin, next, arena_, true, true);
      TableText read;
      try {
        stream.Read(read);
      } catch (const std::out_of_range&) {
        FailDirectory(fmt::format("the key of row {} cannot be read", place + 1));
      }
      if (read.data() != file.data() + begin + sizeof(std::uint16_t)) made_for_key.push_back(place);
    }
    begin = next;
  }
  if (begin != end) FailDirectory("its rows end before the place where it begins");
  if (count == 0) return;

  const auto part = static_cast<std::uint32_t>(deferred_.size());
  RowBlock& block = blocks_.emplace_back(*schema_, count);
  // Rows made from a file own nothing, so the block need not know which of them were made.
  block.Take(count);
  auto* states = static_cast<RowState*>(std::calloc(count, sizeof(RowState)));
  if (!states) throw std::bad_alloc();
  const DeferredRows& rows = deferred_.emplace_back(DeferredRows{
      file, end, count, block.Rows(), std::unique_ptr<RowState[], FreeStates>(states)});
  const bool first_block = !first_rows_;
  if (first_block) {
    first_rows_ = block.Rows();
    first_bytes_ = count * row_size_;
    first_states_ = states;
  }
  index_.Reserve(index_.Size() + count);
  unsettled_ = true;
  auto made = made_for_key.begin();
  for (std::size_t place = 0; place < count; ++place) {
    const std::byte* row = rows.rows + place * row_size_;
    const std::uint32_t ref = first_block ? static_cast<std::uint32_t>(place + 1)
                                          : kListed | static_cast<std::uint32_t>(listed_.size());
    bool added;
    if (!text) {
      if (place + kDirectoryLag < count) {
        index_.Prefetch(static_cast<std::uint32_t>(EntryAt(file, end, place + kDirectoryLag).key));
      }
      added = index_.InsertReserved(static_cast<std::uint32_t>(EntryAt(file, end, place).key), ref,
                                    [](std::uint32_t) { return true; });
    } else {
      std::string_view key = StoredKey(rows, place);
      if (made != made_for_key.end() && *made == place) {
        ++made;
        states[place] = Make(rows, place) ? kMade : kRefused;
        if (states[place] == kRefused) continue;
        key = FieldOf<std::string>(row, schema_->columns.front());
      }
      added = index_.InsertReserved(TagOf(key), ref,
                                    [&](std::uint32_t other) { return KeyOf(other) == key; });
    }
    if (!added) [[unlikely]] {
      states[place] = kRepeated;
      LogDuplicate(KeyText(rows, place));
      continue;
    }
    if (!first_block) listed_.push_back({row, part, static_cast<std::uint32_t>(place)});
  }
}

const void* TableData::MakeAt(std::size_t part, std::size_t place) const {
  DeferredRows& rows = deferred_[part];
  RowState& state = rows.states[place];
  if (state == kUnmade) {
    state = Make(rows, place) ? kMade : kRefused;
    if (state == kRefused) unsettled_ = refused_ = true;
  }
  return state == kMade ? rows.rows + place * row_size_ : nullptr;
}

bool TableData::Make(const DeferredRows& rows, std::size_t place) const {
  const DirectoryEntry entry = EntryAt(rows.file, rows.directory, place);
  const std::size_t end =
      place + 1 < rows.count ? EntryAt(rows.file, rows.directory, place + 1).begin : rows.directory;
  void* row = rows.rows + place * row_size_;
  ReadStream stream(rows.file, entry.begin, end, arena_, true, true);
  try {
    schema_->read_row(stream, row);
    const TableColumn& key = schema_->columns.front();
    if (stream.Position() == end &&
        (key.type != ColumnType::Int || FieldOf<int>(row, key) == entry.key)) {
      return true;
    }
  } catch (const std::out_of_range&) {
    // Told below.
  }
  ConfigUtil::LogError(fmt::format("table {}: the row with the key {} is damaged, and is left out",
                                   schema_->name, KeyText(rows, place)));
  return false;
}

void TableData::ListDeferred() const {
  for (; listed_parts_ < deferred_.size(); ++listed_parts_) {
    const DeferredRows& rows = deferred_[listed_parts_];
    rows_.reserve(rows_.size() + rows.count);
    for (std::size_t place = 0; place < rows.count; ++place) {
      if (rows.states[place] == kUnmade || rows.states[place] == kMade) {
        rows_.push_back(rows.rows + place * row_size_);
      }
    }
  }
}

void TableData::Settle() const {
  ListDeferred();
  for (std::size_t part = 0; part < deferred_.size(); ++part) {
    const DeferredRows& rows = deferred_[part];
    for (std::size_t place = 0; place < rows.count; ++place) {
      if (rows.states[place] == kUnmade) MakeAt(part, place);
    }
  }
  unsettled_ = false;
  if (!std::exchange(refused_, false)) return;
  std::erase_if(rows_, [this](const void* row) {
    for (const DeferredRows& rows : deferred_) {
      const auto offset = static_cast<std::size_t>(static_cast<const std::byte*>(row) - rows.rows);
      if (row >= rows.rows && offset < rows.count * row_size_) {
        return rows.states[offset / row_size_] == kRefused;
      }
    }
    return false;
  });
}

std::string_view TableData::StoredKey(const DeferredRows& rows, std::size_t place) {
  const std::size_t begin = EntryAt(rows.file, rows.directory, place).begin;
  std::uint16_t length;
  std::memcpy(&length, rows.file.data() + begin, sizeof length);
  return rows.file.substr(begin + sizeof length, length);
}

std::string TableData::KeyText(const DeferredRows& rows, std::size_t place) const {
  if (schema_->HasTextKey()) return std::string(StoredKey(rows, place));
  return std::to_string(EntryAt(rows.file, rows.directory, place).key);
}

std::string_view TableData::KeyOf(std::uint32_t ref) const {
  const void* row;
  const DeferredRows* unmade = nullptr;
  std::size_t place = 0;
  if (!(ref & kListed)) {
    place = ref - 1;
    row = first_rows_ + place * row_size_;
    if (first_states_ && first_states_[place] != kMade) unmade = &deferred_.front();
  } else {
    const Listed& listed = listed_[ref & ~kListed];
    row = listed.row;
    place = listed.place;
    if (listed.part != kNoPart && deferred_[listed.part].states[place] != kMade) {
      unmade = &deferred_[listed.part];
    }
  }
  // A key that is not yet in its row lies in the file as the row will hold it.
  return unmade ? StoredKey(*unmade, place)
                : std::string_view(FieldOf<std::string>(row, schema_->columns.front()));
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
    const std::size_t grown = std::max(kLeastBlockRows, index_.Size());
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
    added = index_.Insert(tag, ref, [&](std::uint32_t other) { return KeyOf(other) == text; });
  }
  if (!added) [[unlikely]] {
    LogDuplicate(CellText(RowView(*schema_, row).Get(key)));
    return false;
  }
  if (ref & kListed) listed_.push_back({row, kNoPart, 0});
  ListDeferred();
  rows_.push_back(row);
  return true;
}

std::uint32_t TableData::RefOf(const void* row) const {
  const std::uintptr_t place =
      reinterpret_cast<std::uintptr_t>(row) - reinterpret_cast<std::uintptr_t>(first_rows_);
  if (first_rows_ && place < first_bytes_) {
    return static_cast<std::uint32_t>((place >> row_shift_) * row_inverse_ + 1);
  }
  if (listed_.size() >= kListed) throw std::length_error("too many rows in a table");
  return kListed | static_cast<std::uint32_t>(listed_.size());
}

void TableData::LogDuplicate(const std::string& key) const {
  ConfigUtil::LogWarning("duplicate key: " + key);
}

const void* TableData::Find(std::string_view key) const {
  return Reach(index_.Find(TagOf(key), [&](std::uint32_t ref) { return KeyOf(ref) == key; }));
}

const void* TableData::FindByColumn(std::string_view column, const TableCell& value) const {
  const TableColumn* searched = schema_->FindColumn(column);
  if (!searched) return nullptr;
  const TableCell wanted = ConvertCell(value, searched->type);
  const std::vector<const void*>& rows = Rows();
  const auto found = std::ranges::find_if(
      rows, [&](const void* row) { return RowView(*schema_, row).Get(*searched) == wanted; });
  return found == rows.end() ? nullptr : *found;
}

TableStore::TableStore() {
  tables_.reserve(AllSchemas().size());
  for (const TableSchema* schema : AllSchemas()) tables_.emplace_back(*schema);
}
