/*
 * Checks small list, map, callback, text, curve and ray helpers with literal inputs and exact
 * results. Each test builds its own data, so none relies on what another leaves behind. Several
 * run a failing call between setup and final check, which shows that the failure left the data
 * alone.
 */
#include <gmock/gmock.h>

#include <set>

#include "util/bezier_curve.h"
#include "util/dictionaries.h"
#include "util/extensions.h"
#include "util/math_util.h"
#include "util/stopwatch_helper.h"
#include "util/sys_util.h"

namespace {

using testing::ElementsAre;
using Texts = MathUtil::Texts;

TEST(Lists, SlicesPadAndStayInBounds) {
  EXPECT_THAT(MathUtil::MergerArray({"a", "b"}, 4), ElementsAre(" ", " ", "a", "b"));
  EXPECT_THAT(MathUtil::MergerArray({"a", "b", "c"}, 2), ElementsAre("b", "c"));
  // A range that runs past the end gives an empty list, not the part that would fit.
  EXPECT_THAT(MathUtil::SplitArray({"a", "b", "c"}, 1, 2), ElementsAre("b", "c"));
  EXPECT_THAT(MathUtil::SplitArray({"a", "b", "c"}, 1, 3), ElementsAre());

  std::vector list = ArrayUtils::ListPlus<int>({1, 2}, {4, 5}, 3);
  ArrayHelper::ArrayReverse(list, 1, 3);
  // Read as start and count, 1 and 3 turn 1 2 3 4 5 into 1 4 3 2 5, while 3 and 3 would need a
  // sixth element.
  EXPECT_THROW(ArrayHelper::ArrayReverse(list, 3, 3), std::out_of_range);
  EXPECT_THAT(list, ElementsAre(1, 4, 3, 2, 5));
}

TEST(Lists, DuplicatesMergeIntoTheFirstFromTheBack) {
  Texts list = {"a", "b", "a1", "c", "a2"};
  // The walk starts at the back, so a2 is appended to "a" before a1.
  Utility::MergeList(
      list, [](const auto& a, const auto& b) { return a[0] == b[0]; },
      [](auto& kept, const auto& duplicate) { kept += duplicate; });
  EXPECT_THAT(list, ElementsAre("aa2a1", "b", "c"));
}

TEST(Lists, AShuffleReachesEveryOrder) {
  Random::Seed(1);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    std::vector list = {1, 2, 3};
    orders.insert(MathUtil::randomize(list));
  }
  // Three elements have 3! = 6 orders, and the set drops repeats.
  EXPECT_EQ(orders.size(), 6U);
}

TEST(Dictionaries, AViewFollowsItsMapAndNeverChangesIt) {
  MultiKeyDictionary<int, int, std::string> map;
  EXPECT_FALSE(map.ContainsKey(1, 2));
  // The failed lookup must not have inserted key 1, as map[1] does next.
  EXPECT_TRUE(map.empty());
  ReadOnlyDictionary<int, std::string> view(map[1]);
  map[1][2] = "a";
  EXPECT_THROW(view.Remove(2), std::logic_error);
  EXPECT_THAT(view.Values(), ElementsAre("a"));
}

TEST(Extensions, EmptyCallbacksAndBadPatternsAreHarmless) {
  EXPECT_EQ(EventsExtension::SafeInvoke(std::function<int(int)>(), 1), 0);
  EventsExtension::SafeInvoke(std::function<void()>());
  EXPECT_EQ(StringEx::FormatException("{0} {1}", "x"), "{0} {1}");
  std::string text = "ÄBC";
  EXPECT_EQ(&StringEx::ToLower2(text), &text);
  EXPECT_EQ(text, "Äbc");
  EXPECT_EQ(StringEx::ToUpper2(text), "ÄBC");
  // Starting at -1 shows that the call writes the time.
  int64_t milliseconds = -1;
  EXPECT_EQ(StopwatchHelper::StopwatchFunc<int>([] { return 4; }, milliseconds), 4);
  EXPECT_GE(milliseconds, 0);
  EXPECT_EQ(StopwatchHelper::StopwatchFunc(std::function<int()>(), milliseconds), 0);
  EXPECT_EQ(milliseconds, 0);
}

TEST(Space, CurvesAndRays) {
  EXPECT_EQ(BezierCurve2({{0, 0, 0}, {1, 0, 0}}).Evaluate(2), Vec3(2, 0, 0));
  // The weights at 0.5 are 1/4, 1/2 and 1/4, so y = 2 / 2 = 1.
  EXPECT_EQ(BezierCurve3({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}).Evaluate(0.5F), Vec3(1, 1, 0));
  BezierCurve4 cubic{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  EXPECT_THROW(cubic.SetPoints({{9, 9, 9}}), std::invalid_argument);
  EXPECT_EQ(cubic.Evaluate(0.5F), Vec3(0.5F, 0.75F, 0));

  Vec3 hit;
  EXPECT_TRUE(SysUtil::RaycastPlane({0, 2, 0}, {1, -1, 0}, Plane(), hit));
  EXPECT_EQ(hit, Vec3(2, 0, 0));
  EXPECT_FALSE(SysUtil::RaycastPlane({0, 2, 0}, {1, 1, 0}, Plane(), hit));
}

}  // namespace
