#include "core/data_dictionary.h"

#include <gmock/gmock.h>

#include <map>

#include "core/singleton.h"
#include "tests/support/log_check.h"

namespace {

using enum DataOperateResult;
using testing::ElementsAre;

struct LetterModel : DataDictionary<int, std::string>, SimpleSingleton<LetterModel> {};

TEST(DataDictionary, KeepsAKeyOrderAndAListOrder) {
  auto& store = LetterModel::Instance();
  store.Load({1, 2, 3, 1}, {"a", "b", "c", "ignored"});
  store.UpdateData(1, "a2");
  EXPECT_THAT(store.GetAllKeys(), ElementsAre(1, 2, 3));
  EXPECT_THAT(store.GetAllValues(), ElementsAre("b", "c", "a2"));

  store.Remove(1);
  store.Remove(2);
  for (const int key : {4, 5, 6}) store.Add(key, std::to_string(key));
  EXPECT_THAT(store.GetAllKeys(), ElementsAre(5, 4, 3, 6));
  EXPECT_THAT(store.GetAllValues(), ElementsAre("c", "4", "5", "6"));
  EXPECT_EQ(store.GetDataByIndex(0), "c");
  EXPECT_EQ(store[99], "");

  for (const auto& [key, value] : store) store.Remove(key);
  EXPECT_EQ(store.Length(), 0);
}

TEST(DataDictionary, AnnouncesEachChangeAndNoRefusal) {
  auto& store = LetterModel::Instance();
  std::string log;
  const auto note = [&](std::string name) {
    return [&log, name](const auto&...) { log += name + " "; };
  };
  store.OnLoad.Add(&store, note("load"));
  store.OnAdd.Add(&store, note("add"));
  store.OnUpdateByKey.Add(&store, note("key"));
  store.OnUpdate.Add(&store, note("update"));
  store.OnRemove.Add(&store, [&](const std::string& value) { log += "remove:" + value + " "; });
  store.OnClear.Add(&store, note("clear"));
  store.OnNumberChange.Add(&store, [&](int length) { log += std::to_string(length) + " "; });

  EXPECT_EQ(store.Load(std::map<int, std::string>{{1, "a"}}), Success);
  EXPECT_EQ(store.Load({1, 2}, {"a"}), Error);
  EXPECT_EQ(store.Add(1, "b"), HasItem);
  EXPECT_EQ(store.Remove(2), NoFind);
  EXPECT_EQ(store.UpdateData(2, "b"), NoFind);
  store.Add(2, "b");
  store.UpdateData(2, "c");
  store.Remove(2);
  store.Clear();
  EXPECT_EQ(log, "load 1 add 2 key update remove:c 1 clear 0 ");

  ExpectError("LetterModel字典没有初始化");
  EXPECT_TRUE(store.GetAllValues().empty());
}

TEST(DicList, SortingAndWritingByPlaceLeaveTheKeyOrder) {
  DicList<int, int> table;
  for (const int key : {1, 2, 3}) table.Add(key, key * 10);
  table.Sort(std::greater());
  table.SetAt(0, 7);
  EXPECT_THAT(table.GetValues(), ElementsAre(7, 20, 10));
  EXPECT_THAT(table.Values(), ElementsAre(10, 20, 7));
  EXPECT_THROW(table.Set(4, 0), std::out_of_range);
  EXPECT_THROW(table.At(-1), std::out_of_range);
}

}  // namespace
