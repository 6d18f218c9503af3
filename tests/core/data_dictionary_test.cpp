/*
 * Checks the two orders that a keyed store keeps, one of its keys and one of its list, and the
 * events it raises. LetterModel covers DataDictionary as a singleton with its events and result
 * codes, and DicList is then tested by itself. The last test runs random changes against a plain
 * vector that does the same work the slow way.
 */
#include "core/data_dictionary.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "core/singleton.h"
#include "tests/support/log_check.h"

namespace {

using enum DataOperateResult;
using testing::ElementsAre;

struct LetterModel : DataDictionary<int, std::string>, SimpleSingleton<LetterModel> {};

TEST(DataDictionary, KeepsAKeyOrderAndAListOrder) {
  auto& store = LetterModel::Instance();
  // The repeated key 1 keeps its first value. The update then leaves key 1 in its place among the
  // keys but moves its value to the end of the list.
  store.Load({1, 2, 3, 1}, {"a", "b", "c", "ignored"});
  store.UpdateData(1, "a2");
  EXPECT_THAT(store.GetAllKeys(), ElementsAre(1, 2, 3));
  EXPECT_THAT(store.GetAllValues(), ElementsAre("b", "c", "a2"));

  store.Remove(1);
  store.Remove(2);
  // A new key takes the place freed last: 4 goes where 2 was, 5 where 1 was, and 6 finds none free
  // and goes to the end. The list simply appends.
  for (const int key : {4, 5, 6}) store.Add(key, std::to_string(key));
  EXPECT_THAT(store.GetAllKeys(), ElementsAre(5, 4, 3, 6));
  EXPECT_THAT(store.GetAllValues(), ElementsAre("c", "4", "5", "6"));
  EXPECT_EQ(store.GetDataByIndex(0), "c");
  EXPECT_EQ(store[99], "");

  // Removing the current entry must not upset the iteration, or some entries would be passed over
  // and the length would not reach 0.
  for (const auto& [key, value] : store) store.Remove(key);
  EXPECT_EQ(store.Length(), 0);
}

TEST(DataDictionary, AnnouncesEachChangeAndNoRefusal) {
  auto& store = LetterModel::Instance();
  std::string log;
  const auto note = [&](std::string name) {
    // The name is captured by copy because the returned callback outlives this call.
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
  // A change of length is announced after the event that caused it, and an update announces none.
  // The four refused calls leave no trace here.
  EXPECT_EQ(log, "load 1 add 2 key update remove:c 1 clear 0 ");

  // Clear also makes the store count as not loaded, so reading its values logs an error and gives
  // an empty list.
  ExpectError("LetterModel字典没有初始化");
  EXPECT_TRUE(store.GetAllValues().empty());
}

TEST(DicList, SortingAndWritingByPlaceLeaveTheKeyOrder) {
  DicList<int, int> table;
  for (const int key : {1, 2, 3}) table.Add(key, key * 10);
  table.Sort(std::greater());
  // After the sort the list reads 30, 20, 10, so place 0 belongs to key 3, whose value turns up
  // last in key order.
  table.SetAt(0, 7);
  EXPECT_THAT(table.GetValues(), ElementsAre(7, 20, 10));
  EXPECT_THAT(table.Values(), ElementsAre(10, 20, 7));
  EXPECT_THROW(table.Set(4, 0), std::out_of_range);
  EXPECT_THROW(table.At(-1), std::out_of_range);
}

// Removals and replacements only mark the places they leave; the list reads as if each had
// closed its gap at once, whatever comes between.
TEST(DicList, KeepsItsListOrderThroughRunsOfRemovalsAndReplacements) {
  DicList<int, int> table;
  std::vector<std::pair<int, int>> expected;  // In list order.
  const auto find = [&](int key) {
    return std::ranges::find(expected, key, &std::pair<int, int>::first);
  };
  // The fixed seed gives the same steps on each run, so a failing step can be repeated.
  std::mt19937 random(3);
  for (int step = 0; step < 3000; ++step) {
    const int key = static_cast<int>(random() % 40);
    const int value = step;
    switch (random() % 4) {
      case 0:
      case 1:
        // Assigning a key that is present moves it to the end of the list, so the model erases it
        // before appending.
        if (find(key) != expected.end()) expected.erase(find(key));
        expected.emplace_back(key, value);
        table.Assign(key, value);
        break;
      case 2:
        if (find(key) != expected.end()) expected.erase(find(key));
        table.Remove(key);
        break;
      default:
        ASSERT_EQ(table.Count(), static_cast<int>(expected.size()));
        if (!expected.empty()) {
          const size_t place = random() % expected.size();
          EXPECT_EQ(table.At(static_cast<int>(place)), expected[place].second) << step;
        }
    }
  }
  std::vector<int> values;
  for (const auto& [key, value] : expected) values.push_back(value);
  EXPECT_EQ(table.GetValues(), values);
  EXPECT_EQ(table.ContainsValue(values.back()), true);
}

}  // namespace
