// The one implementation behind every Conf class: loading, storage and lookup of untyped rows.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "config/key_index.h"
#include "config/schema.h"
#include "config/table_list.h"
#include "engine/storage/byte_buffer.h"

class ReadStream;

// Storage for rows of one table. The rows that it has taken are destroyed with it, unless all of
// them were read from a file: such a row owns nothing, as its texts lie in the file and its lists
// in the table's arena, so there is nothing to destroy, and reading every row again to find that
// out would take a tenth as long as loading them.
class RowBlock {
 public:
  RowBlock(const TableSchema& schema, std::size_t capacity);
  RowBlock(RowBlock&& other) noexcept;
  RowBlock& operator=(RowBlock&&) = delete;
  ~RowBlock();

  bool Full() const { return taken_ == capacity_; }
  // The storage of the next row, where no row is made. It is handed out again until Take
  // accepts the row made there.
  void* Spare() { return rows_ + taken_ * schema_->row_size; }
  const std::byte* Rows() const { return rows_; }
  std::byte* Rows() { return rows_; }
  std::size_t Capacity() const { return capacity_; }
  // Accepts the next `rows` made in storage from Spare on by a row reader.
  void Take(std::size_t rows = 1) { taken_ += rows; }
  // Accepts the next row, made in storage from Spare on in some other way, which may own what it
  // holds.
  void TakeOwning() {
    ++taken_;
    owning_ = true;
  }

 private:
  const TableSchema* schema_;
  std::byte* rows_;
  std::size_t capacity_;
  std::size_t taken_ = 0;
  bool owning_ = false;
};

class TableData {
 public:
  explicit TableData(const TableSchema& schema);

  const TableSchema& Schema() const { return *schema_; }
  bool Loaded() const { return loaded_; }
  // In file order.
  const std::vector<const void*>& Rows() const { return rows_; }

  // Loads the table unless it is loaded. A file with the wrong flag or column count, or one that
  // cannot be read, is logged; a damaged one throws. Either way the table stays not loaded, and
  // the next call goes on from that file.
  void Init();
  // Rows that callers still hold stay valid until the services shut down.
  void Clear();
  // Adds the rows of one inflated file, which the table keeps; false, with a warning, if it is
  // not this segment's.
  bool ReadSegment(ByteBuffer body, int segment);
  // Adds a copy of a row of this table's type; false, with a warning, if its key is taken.
  bool Add(const void* row);

  // Null when there is no such row. The key's type must be the table's.
  const void* Find(int key) const {
    return RowOf(index_.Find(static_cast<std::uint32_t>(key), [](std::uint32_t) { return true; }));
  }
  const void* Find(std::string_view key) const;
  // The first row whose column equals `value`, converted to the column's type.
  const void* FindByColumn(std::string_view column, const TableCell& value) const;

 private:
  // A reference of the index names a row by its place in the first block of the rows read since
  // the table was cleared, counted from 1, so that the row's address needs no read of memory; a
  // row elsewhere is named by kListed and its place in the list of rows.
  static constexpr std::uint32_t kListed = std::uint32_t{1} << 31;
  const void* RowOf(std::uint32_t ref) const {
    if (ref == KeyIndex::kNone) return nullptr;
    if (!(ref & kListed)) [[likely]]
      return first_rows_ + (ref - 1) * row_size_;
    return rows_[ref & ~kListed];
  }
  std::uint32_t RefOf(const void* row) const;

  void ReadRows(ReadStream& stream, std::size_t count);
  // Reads `count` rows that lie from `first` to `end`, the second half of them from `second` on,
  // into a block of their own: the two halves side by side, a row of each in turn, as far as both
  // can be read; then the rest one at a time, in file order, so that damage in either half is met
  // as it would be with the rows read in order. Should the first half not end at `second`, the
  // second half is read from where it ends.
  void ReadHalves(const ByteBuffer& file, bool ended, std::size_t first, std::size_t second,
                  std::size_t end, std::size_t count);
  // Adds `count` rows that lie one after another, with their tags, in order.
  void CommitRows(const std::byte* rows, const std::uint32_t* tags, std::size_t count);
  // The storage of the next row. It is handed out again until it is taken.
  void* SpareRow(std::size_t rows_expected);
  void TakeRow() { blocks_.back().Take(); }
  // Adds a row to the index, under its key's tag, and to the list of rows; false if its key is
  // taken.
  bool Commit(const void* row) { return Commit(row, TagOfRow(row)); }
  bool Commit(const void* row, std::uint32_t tag);
  std::uint32_t TagOfRow(const void* row) const;
  [[gnu::noinline]] void LogDuplicate(const void* row) const;

  KeyIndex index_;
  const TableSchema* schema_;
  std::size_t row_size_;
  // A row's place in a block is its offset divided by the row size, and the offset is a
  // multiple of it: a shift by the size's trailing zero bits and a multiplication by the inverse
  // of the rest, modulo 2^64, give it without a division.
  int row_shift_;
  std::uint64_t row_inverse_;
  // The block that the first file read since the table was cleared is read into, sized by its
  // row count, and how many bytes it holds.
  const std::byte* first_rows_ = nullptr;
  std::size_t first_bytes_ = 0;
  std::vector<const void*> rows_;
  // What the rows point to outlives them.
  std::vector<ByteBuffer> files_;
  TableArena arena_;
  std::vector<RowBlock> blocks_;
  int next_segment_ = 0;
  bool loaded_ = false;
};

// The process's tables; reached as a service.
class TableStore {
 public:
  TableStore();
  TableData& Of(const TableSchema& schema) { return tables_[schema.index]; }

 private:
  std::vector<TableData> tables_;
};
