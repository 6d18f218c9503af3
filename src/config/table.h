// The typed face of a config table. Each generated Conf class is its row record and, through the
// static members it gets here, the table of all its rows:
//
//   const int stars = ConfHero::Get(sn)->star;
//   for (const ConfItem& item : ConfItem::array()) ...
#pragma once

#include <iterator>

#include "config/row_view.h"
#include "config/table_data.h"
#include "engine/base/ptr.h"
#include "engine/base/service.h"

// The rows of a table in file order.
template <class Row>
class RowList {
 public:
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;

    Iterator() = default;
    Iterator(const std::vector<const void*>* rows, std::size_t at) : rows_(rows), at_(at) {}

    const Row& operator*() const { return *operator->(); }
    const Row* operator->() const { return static_cast<const Row*>(rows_->at(at_)); }
    Iterator& operator++() { return *this = {rows_, at_ + 1}; }
    Iterator& operator--() { return *this = {rows_, at_ - 1}; }
    Iterator operator++(int) { return {rows_, at_++}; }
    Iterator operator--(int) { return {rows_, at_--}; }
    bool operator==(const Iterator&) const = default;

   private:
    const std::vector<const void*>* rows_ = nullptr;
    std::size_t at_ = 0;
  };

  explicit RowList(const std::vector<const void*>& rows) : rows_(&rows) {}

  std::size_t size() const { return rows_->size(); }
  bool empty() const { return rows_->empty(); }
  Iterator begin() const { return {rows_, 0}; }
  Iterator end() const { return {rows_, size()}; }
  // These throw std::out_of_range when there is no such row.
  const Row& at(std::size_t index) const { return *Iterator(rows_, index); }
  const Row& operator[](std::size_t index) const { return at(index); }
  const Row& front() const { return at(0); }
  const Row& back() const { return at(size() - 1); }

 private:
  const std::vector<const void*>* rows_;
};

template <class Row, class Key>
struct Table {
  // Empty when there is no such row.
  static Ptr<const Row> Get(Key sn) { return static_cast<const Row*>(Data().Find(sn)); }

  static bool GetConfig(Key sn, Ptr<const Row>& row) {
    row = Get(sn);
    return static_cast<bool>(row);
  }

  // The first row whose named column equals `value`; without one, false and a blank row.
  static bool GetConfig(std::string_view column, const TableCell& value, Ptr<const Row>& row) {
    static const Row kBlank{};
    const void* found = Data().FindByColumn(column, value);
    row = found ? static_cast<const Row*>(found) : &kBlank;
    return found != nullptr;
  }

  // The first row that `test` accepts, or an empty pointer.
  template <class Test>
  static Ptr<const Row> FindFirst(Test test) {
    for (const Row& row : array()) {
      if (test(row)) return &row;
    }
    return {};
  }

  static RowList<Row> array() { return RowList<Row>(Data().Rows()); }
  static bool resLoaded() { return Data().Loaded(); }
  static void Init() { Data().Init(); }
  static void Clear() { Data().Clear(); }
  // Appends a row as if the file held it; false if its key is taken.
  static bool Add(const Row& row) { return Data().Add(&row); }

  static TableData& Data() { return Service<TableStore>().Of(Row::kSchema); }
};
