// A list that says when an item is added, inserted or replaced, and when it is cleared. Removing
// one item says nothing.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/base/signal.h"

template <class T>
class ListCollection {
 public:
  const std::vector<T>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int index) const { return items_.at(index); }

  void Add(T value) { Insert(std::move(value), Count()); }
  void Insert(T value, int index) {
    if (index < 0 || index > Count()) throw std::out_of_range("no such place in the list");
    items_.insert(items_.begin() + index, std::move(value));
    OnChange.Emit(*this);
  }
  void Set(int index, T value) {
    items_.at(index) = std::move(value);
    OnChange.Emit(*this);
  }
  void Clear() {
    items_.clear();
    OnChange.Emit(*this);
  }
  // The first that equals it.
  bool Remove(const T& value) {
    const auto found = std::ranges::find(items_, value);
    if (found == items_.end()) return false;
    items_.erase(found);
    return true;
  }

  using ChangedEventHandler = Callback<void(const ListCollection&)>;
  Signal<const ListCollection&> OnChange;

 private:
  std::vector<T> items_;
};
