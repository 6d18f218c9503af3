// The keyed store behind the player's collections. Every change fires an event, after it is made.
//
//   class HeroModel : public DataDictionary<int, std::shared_ptr<HeroData>>,
//                     public SimpleSingleton<HeroModel> { ... };
//   HeroModel::Instance().OnUpdate.Add(this, &HeroList::OnHeroChanged);
#pragma once

#include <vector>

#include "core/dic_list.h"
#include "core/log_util.h"
#include "engine/base/signal.h"
#include "engine/base/type_name.h"

enum class DataOperateResult { Error = 0, Success = 1, HasItem = 2, NoFind = 3 };

// Using it before a Load, or after a Clear, works but is logged as an error. See DicList for the
// key order and the list order.
template <class K, class V>
class DataDictionary {
 public:
  virtual ~DataDictionary() = default;

  bool IsInit() const { return is_init_; }
  int Length() const { return entries_.Count(); }

  // Replaces the contents. Of repeated keys the first wins.
  DataOperateResult Load(const std::vector<K>& keys, const std::vector<V>& items) {
    if (keys.size() != items.size()) return DataOperateResult::Error;
    entries_.Clear();
    for (size_t i = 0; i < keys.size(); ++i) entries_.Add(keys[i], items[i]);
    return FinishLoad(items);
  }
  // From a map, or any other sequence of pairs.
  template <class Pairs>
  DataOperateResult Load(const Pairs& pairs) {
    DicList<K, V> entries;
    for (const auto& [key, value] : pairs) entries.Add(key, value);
    entries_ = std::move(entries);
    return FinishLoad(entries_.GetValues());
  }

  DataOperateResult Add(K key, V value) {
    if (ContainsKey(key)) return DataOperateResult::HasItem;
    entries_.Add(key, value);
    OnAdd.Emit(value);
    return AnnounceLength();
  }

  DataOperateResult Remove(const K& key) {
    if (!ContainsKey(key)) return DataOperateResult::NoFind;
    const V value = entries_[key];
    entries_.Remove(key);
    OnRemove.Emit(value);
    return AnnounceLength();
  }

  DataOperateResult UpdateData(K key, V value) {
    if (!ContainsKey(key)) return DataOperateResult::NoFind;
    entries_.Set(key, value);
    OnUpdateByKey.Emit(key, value);
    OnUpdate.Emit(value);
    return DataOperateResult::Success;
  }

  DataOperateResult Clear() {
    entries_.Clear();
    is_init_ = false;
    OnClear.Emit();
    return AnnounceLength();
  }

  bool ContainsKey(const K& key) const {
    CheckInit();
    return entries_.ContainsKey(key);
  }
  // An empty V when the key is absent.
  V GetDataByKey(const K& key) const { return ContainsKey(key) ? entries_[key] : V(); }
  V operator[](const K& key) const { return GetDataByKey(key); }

  // In list order.
  V GetDataByIndex(int index) const { return entries_.At(index); }
  std::vector<V> GetAllValues() const {
    CheckInit();
    return entries_.GetValues();
  }

  // In key order.
  std::vector<K> GetAllKeys() const {
    CheckInit();
    return entries_.Keys();
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  Signal<const std::vector<V>&> OnLoad;
  Signal<const V&> OnAdd;
  Signal<const V&> OnUpdate;
  Signal<const K&, const V&> OnUpdateByKey;
  Signal<const V&> OnRemove;
  Signal<> OnClear;
  Signal<int> OnNumberChange;

 private:
  void CheckInit() const {
    if (!is_init_) LogUtil::LogErrorFormat("{0}字典没有初始化", TypeName(typeid(*this)));
  }

  DataOperateResult FinishLoad(const std::vector<V>& items) {
    is_init_ = true;
    OnLoad.Emit(items);
    return AnnounceLength();
  }

  DataOperateResult AnnounceLength() {
    OnNumberChange.Emit(Length());
    return DataOperateResult::Success;
  }

  DicList<K, V> entries_;
  bool is_init_ = false;
};
