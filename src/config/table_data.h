// The one implementation behind every Conf class: loading, storage and lookup of untyped rows.
// Main thread only.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // In file order. Every row that is not made yet is made first; a damaged one is logged and
  // left out.
  const std::vector<const void*>& Rows() const {
    if (unsettled_) [[unlikely]]
      Settle();
    return rows_;
  }

  // Loads the table unless it is loaded. A file with the wrong flag or column count, or one that
  // cannot be read, is logged; a damaged one throws. Either way the table stays not loaded, and
  // the next call goes on from that file.
  void Init();
  // Rows that callers still hold stay valid until the services shut down.
  void Clear();
  // Adds the rows of one inflated file, which the table keeps; false, with a warning, if it is
  // not this segment's. Rows of a file with a directory are made when first reached; there the
  // damage that throws is a directory or a key that cannot be read, and no row of the file is
  // added then.
  bool ReadSegment(ByteBuffer body, int segment);
  // Adds a copy of a row of this table's type; false, with a warning, if its key is taken.
  bool Add(const void* row);

  // Null when there is no such row, or its bytes are damaged. The key's type must be the table's.
  const void* Find(int key) const {
    return Reach(index_.Find(static_cast<std::uint32_t>(key), [](std::uint32_t) { return true; }));
  }
  const void* Find(std::string_view key) const;
  // The first row whose column equals `value`, converted to the column's type.
  const void* FindByColumn(std::string_view column, const TableCell& value) const;

 private:
  // A reference of the index names a row by its place in the first block of the rows read since
  // the table was cleared, counted from 1, so that the row's address needs no read of memory; a
  // row elsewhere is named by kListed and its place in listed_.
  static constexpr std::uint32_t kListed = std::uint32_t{1} << 31;

  enum RowState : std::uint8_t { kUnmade, kMade, kRefused, kRepeated };
  struct FreeStates {
    void operator()(RowState* states) const noexcept { std::free(states); }
  };
  // The rows of a file with a directory, each made from the file's bytes when first reached.
  struct DeferredRows {
    std::string_view file;
    // Where the directory begins, which is where the rows end.
    std::size_t directory;
    std::size_t count;
    std::byte* rows;
    // Zeroed, so untouched, until rows are made.
    std::unique_ptr<RowState[], FreeStates> states;
  };
  // A row outside the first block: one of deferred_[part], at `place` there, or one that was
  // made as it was read or added, with kNoPart.
  static constexpr std::uint32_t kNoPart = UINT32_MAX;
  struct Listed {
    const void* row;
    std::uint32_t part;
    std::uint32_t place;
  };

  // The row that a reference names, made if it is not yet; null for none, or a damaged one.
  const void* Reach(std::uint32_t ref) const {
    if (ref == KeyIndex::kNone) return nullptr;
    if (!(ref & kListed)) [[likely]] {
      const std::size_t place = ref - 1;
      if (!first_states_ || first_states_[place] == kMade) [[likely]]
        return first_rows_ + place * row_size_;
      return MakeAt(0, place);
    }
    const Listed& listed = listed_[ref & ~kListed];
    return listed.part == kNoPart ? listed.row : MakeAt(listed.part, listed.place);
  }
  const void* MakeAt(std::size_t part, std::size_t place) const;
  // Makes a row of a file with a directory; false, with an error naming the row, if its bytes
  // are damaged.
  bool Make(const DeferredRows& rows, std::size_t place) const;
  // Lists the rows of files with a directory that are not in rows_ yet, made or not.
  void ListDeferred() const;
  // Lists every row, makes those that are not made, and leaves out those found damaged.
  [[gnu::noinline]] void Settle() const;
  // The key of the row that a reference names, as the row holds it or will.
  std::string_view KeyOf(std::uint32_t ref) const;
  // A row's text key as it lies in the file, which was checked when the file was read.
  static std::string_view StoredKey(const DeferredRows& rows, std::size_t place);
  // A row's key, to be told.
  std::string KeyText(const DeferredRows& rows, std::size_t place) const;
  std::uint32_t RefOf(const void* row) const;

  void ReadRows(ReadStream& stream, std::size_t count);
  // Checks the directory of a file whose rows begin at `first`, and adds its rows, unmade.
  void ReadDirectory(ByteBuffer& file, std::size_t first, std::size_t count);
  // The storage of the next row. It is handed out again until it is taken.
  void* SpareRow(std::size_t rows_expected);
  void TakeRow() { blocks_.back().Take(); }
  // Adds a row to the index, under its key's tag, and to the list of rows; false if its key is
  // taken.
  bool Commit(const void* row) { return Commit(row, TagOfRow(row)); }
  bool Commit(const void* row, std::uint32_t tag);
  std::uint32_t TagOfRow(const void* row) const;
  [[gnu::noinline]] void LogDuplicate(const std::string& key) const;

  KeyIndex index_;
  const TableSchema* schema_;
  std::size_t row_size_;
  // A row's place in a block is its offset divided by the row size, and the offset is a
  // multiple of it: a shift by the size's trailing zero bits and a multiplication by the inverse
  // of the rest, modulo 2^64, give it without a division.
  int row_shift_;
  std::uint64_t row_inverse_;
  // The block that the first file read since the table was cleared is read into, sized by its
  // row count, and how many bytes it holds; with the states of its rows when they are
  // deferred_[0].
  const std::byte* first_rows_ = nullptr;
  std::size_t first_bytes_ = 0;
  RowState* first_states_ = nullptr;
  // Rows are made as they are reached, in a table that is read on the main thread alone. The rows
  // of deferred_ from listed_parts_ on are not in rows_ yet; until the rows are settled, some may
  // not be made, and a damaged one may be listed.
  mutable std::vector<const void*> rows_;
  mutable std::size_t listed_parts_ = 0;
  mutable bool unsettled_ = false;
  mutable bool refused_ = false;
  mutable std::vector<DeferredRows> deferred_;
  std::vector<Listed> listed_;
  // What the rows point to outlives them.
  std::vector<ByteBuffer> files_;
  mutable TableArena arena_;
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
