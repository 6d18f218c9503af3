// A map with a two-part key, and a read-only view of a map.
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// map[key1][key2] = value. Reading map[key1] creates the inner map when there is none.
template <typename K1, typename K2, typename V>
class MultiKeyDictionary : public std::unordered_map<K1, std::unordered_map<K2, V>> {
 public:
  bool ContainsKey(const K1& key1, const K2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
};

// Shows a map, which must outlive the view, as it is at each moment.
template <typename K, typename V, typename Map = std::unordered_map<K, V>>
class ReadOnlyDictionary {
 public:
  explicit ReadOnlyDictionary(const Map& map) : map_(&map) {}
  explicit ReadOnlyDictionary(const Map&&) = delete;

  bool IsReadOnly() const { return true; }
  int Count() const { return static_cast<int>(map_->size()); }
  bool ContainsKey(const K& key) const { return map_->contains(key); }
  bool Contains(const std::pair<K, V>& item) const {
    return ContainsKey(item.first) && map_->at(item.first) == item.second;
  }
  bool TryGetValue(const K& key, V& value) const {
    if (!ContainsKey(key)) return false;
    value = map_->at(key);
    return true;
  }
  const V& operator[](const K& key) const { return map_->at(key); }

  std::vector<K> Keys() const { return Column<0, K>(); }
  std::vector<V> Values() const { return Column<1, V>(); }
  void CopyTo(std::span<std::pair<K, V>> array, size_t index) const {
    if (index > array.size() || array.size() - index < map_->size()) {
      throw std::out_of_range("the array is too short for the dictionary");
    }
    std::copy(begin(), end(), array.subspan(index).begin());
  }
  auto begin() const { return map_->begin(); }
  auto end() const { return map_->end(); }

  // Code written for any dictionary may try these.
  void Add(const K&, const V&) { throw ReadOnlyException(); }
  void Remove(const K&) { throw ReadOnlyException(); }
  void Clear() { throw ReadOnlyException(); }

 private:
  static std::logic_error ReadOnlyException() {
    return std::logic_error("This dictionary is read-only");
  }

  template <size_t kIndex, typename T>
  std::vector<T> Column() const {
    std::vector<T> column;
    for (const auto& entry : *map_) column.push_back(std::get<kIndex>(entry));
    return column;
  }

  const Map* map_;
};
