// A hash table whose entries also stand in a list. It has two orders:
//  - key order (Keys, Values, iteration): as added, a new key taking the place freed last;
//  - list order (At, GetValues, Sort): as added, a value replaced by key moving to the end.
#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class DicList {
 public:
  using Entry = std::pair<K, V>;

  // Gives copies and goes by position, so the loop's body may change the table.
  class Iterator {
   public:
    explicit Iterator(const DicList& table) : table_(&table) { SkipFreeSlots(); }
    Entry operator*() const { return table_->slots_.at(slot_).value(); }
    Iterator& operator++() {
      ++slot_;
      SkipFreeSlots();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return slot_ >= table_->slots_.size(); }

   private:
    void SkipFreeSlots() {
      while (slot_ < table_->slots_.size() && !table_->slots_[slot_]) ++slot_;
    }

    const DicList* table_;
    size_t slot_ = 0;
  };

  int Count() const { return static_cast<int>(list_.size() - gone_); }
  bool ContainsKey(const K& key) const { return slot_of_.contains(key); }
  bool ContainsValue(const V& value) const {
    return std::ranges::any_of(
        list_, [&](size_t slot) { return slot != kGone && ValueIn(slot) == value; });
  }
  bool TryGetValue(const K& key, V& value) const {
    const auto found = slot_of_.find(key);
    if (found != slot_of_.end()) value = ValueIn(found->second);
    return found != slot_of_.end();
  }

  // Does nothing when the key is present.
  void Add(const K& key, V value) {
    const size_t slot = free_slots_.empty() ? slots_.size() : free_slots_.back();
    if (!slot_of_.emplace(key, slot).second) return;
    if (slot == slots_.size()) {
      slots_.emplace_back(Entry(key, std::move(value)));
    } else {
      free_slots_.pop_back();
      slots_[slot].emplace(key, std::move(value));
    }
    Append(slot);
  }

  void Remove(const K& key) {
    const auto removed = slot_of_.extract(key);
    if (!removed) return;
    Leave(removed.mapped());
    free_slots_.push_back(removed.mapped());
    slots_[removed.mapped()].reset();
  }

  void Clear() { *this = {}; }

  // By key. An absent key throws std::out_of_range.
  const V& operator[](const K& key) const { return ValueIn(SlotOf(key)); }
  void Set(const K& key, V value) {
    const size_t slot = SlotOf(key);
    slots_[slot]->second = std::move(value);
    Leave(slot);
    Append(slot);
  }
  // Set for a key that is present, Add for one that is not.
  void Assign(const K& key, V value) {
    ContainsKey(key) ? Set(key, std::move(value)) : Add(key, std::move(value));
  }

  // By place in the list. A bad index throws std::out_of_range.
  const V& At(int index) const {
    Compact();
    return ValueIn(list_.at(index));
  }
  // Every key that held the old value gets the new one.
  void SetAt(int index, V value) {
    const V old = At(index);
    for (const size_t slot : list_) {
      if (ValueIn(slot) == old) slots_[slot]->second = value;
    }
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& slot : slots_) {
      if (slot) keys.push_back(slot->first);
    }
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& slot : slots_) {
      if (slot) values.push_back(slot->second);
    }
    return values;
  }
  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<V> GetValues() const {
    std::vector<V> values;
    values.reserve(Count());
    for (const size_t slot : list_) {
      if (slot != kGone) values.push_back(ValueIn(slot));
    }
    return values;
  }
  std::vector<V> ToArray() const { return GetValues(); }

  template <std::predicate<const V&, const V&> Less>
  void Sort(Less less) {
    Compact();
    std::stable_sort(list_.begin(), list_.end(),
                     [&](size_t a, size_t b) { return less(ValueIn(a), ValueIn(b)); });
    for (size_t place = 0; place < list_.size(); ++place) place_of_[list_[place]] = place;
  }

 private:
  // A place in the list that its entry has left, by removal or by moving to the end. Leaving one
  // only marks it, so that removing or replacing entry after entry is not quadratic; the marks
  // are swept out when they are half the list, or when a place is asked for.
  static constexpr size_t kGone = static_cast<size_t>(-1);

  void Append(size_t slot) {
    if (place_of_.size() <= slot) place_of_.resize(slot + 1);
    place_of_[slot] = list_.size();
    list_.push_back(slot);
  }
  void Leave(size_t slot) {
    list_[place_of_[slot]] = kGone;
    if (++gone_ * 2 > list_.size()) Compact();
  }
  void Compact() const {
    if (gone_ == 0) return;
    std::erase(list_, kGone);
    for (size_t place = 0; place < list_.size(); ++place) place_of_[list_[place]] = place;
    gone_ = 0;
  }

  const V& ValueIn(size_t slot) const { return slots_[slot]->second; }
  size_t SlotOf(const K& key) const {
    const auto found = slot_of_.find(key);
    if (found == slot_of_.end()) throw std::out_of_range("the key is not in the dictionary");
    return found->second;
  }

  std::vector<std::optional<Entry>> slots_;
  std::vector<size_t> free_slots_;
  std::unordered_map<K, size_t> slot_of_;
  mutable std::vector<size_t> list_;      // Slots in list order, and kGone.
  mutable std::vector<size_t> place_of_;  // Each slot's place in the list.
  mutable size_t gone_ = 0;
};
