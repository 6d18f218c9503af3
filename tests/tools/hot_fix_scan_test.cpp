// Every method of the game's logic opens with the hot-fix line (script/hot_fix.h), so that the
// script layer can stand in for any of them; `hotfix --fix` inserts it.

#include <gtest/gtest.h>

#include "tools/hotfix/hot_fix_scan.h"

namespace {

using hot_fix_scan::Method;

std::vector<Method> ScanOne(std::string_view header, std::string_view source) {
  hot_fix_scan::Facts facts;
  hot_fix_scan::Learn(header, facts);
  hot_fix_scan::Learn(source, facts);
  return hot_fix_scan::Scan("src/heroes/x.cpp", source, facts, nullptr);
}

TEST(HotFixScan, FindsEachMethodWithTheLineItMustOpenWith) {
  const std::string header = R"(
class HeroModel {
 public:
  static HeroModel& Instance();
  static int Cap(int level);
  int Price(int id, bool vip) const;
};
namespace hero_math { int Round(float value); }
)";
  const std::string source = R"(#include "heroes/x.h"

HeroModel::HeroModel() : count_{0} {}
HeroModel::~HeroModel() {}
HeroModel& HeroModel::Instance() { return Service<HeroModel>(); }
int HeroModel::Cap(int level) { return level * 2; }
int HeroModel::Price(int id, bool /*vip*/) const {
  // "{" in a comment and a string "}" change nothing.
  return id;
}
std::vector<int> HeroModel::List(const std::map<int, std::string>& names,
                                 std::function<void(int)> each) {
  return {};
}
void HeroModel::Lock(int) {}
Routine HeroModel::Play() { co_await NextFrame(); }
bool HeroModel::operator==(const HeroModel&) const = default;
int hero_math::Round(float value) { return static_cast<int>(value); }

namespace {
int Helper(int x) { return x; }
// A line that calls a macro has no semicolon of its own.
HERO_CARD(Window_HeroCard, 3)
class Window_HeroTip final : public UIWindow {
 public:
  void OnOpen() override { Show(); }
  std::string Title() const {
    return "t";
  }
  int count_ = {};
};
}  // namespace
)";
  std::vector<std::string> found;
  for (const Method& method : ScanOne(header, source)) {
    found.push_back(method.class_name + "::" + method.name + " " + method.expected);
  }
  EXPECT_EQ(found, (std::vector<std::string>{
                       "HeroModel::Cap HOTFIX_RETURN(nullptr, level);",
                       "HeroModel::Price HOTFIX_RETURN(this, id, nullptr);",
                       "HeroModel::List HOTFIX_RETURN(this, names, each);",
                       "HeroModel::Lock HOTFIX(this, nullptr);",
                       "Window_HeroTip::OnOpen HOTFIX(this);",
                       "Window_HeroTip::Title HOTFIX_RETURN(this);",
                   }));
}

TEST(HotFixScan, FixInsertsTheLineAndTakesOverABodyThatWasOnlyASlot) {
  std::string source = R"(#include "heroes/x.h"

void HeroModel::Refresh(int id) { RunSlot("HeroModel.Refresh", id); }
void HeroModel::Open(int id) {
  if (RunSlot("HeroModel.Open", id)) return;
  Show(id);
}
int HeroModel::Price(int id) const {
  if (RunSlot("Other.Price", id)) return 1;
  return id;
}
)";
  const auto methods = ScanOne("", source);
  ASSERT_EQ(methods.size(), 3u);
  EXPECT_FALSE(methods[0].Hooked());
  ASSERT_TRUE(hot_fix_scan::Fix(source, methods));
  EXPECT_EQ(source, R"(#include "heroes/x.h"
#include "script/hot_fix.h"

void HeroModel::Refresh(int id) {
HOTFIX(this, id);
}
void HeroModel::Open(int id) {
HOTFIX(this, id);
  Show(id);
}
int HeroModel::Price(int id) const {
HOTFIX_RETURN(this, id);
  if (RunSlot("Other.Price", id)) return 1;
  return id;
}
)");
  for (const Method& method : ScanOne("", source)) EXPECT_TRUE(method.Hooked()) << method.name;
}

TEST(HotFixScan, EveryMethodOfTheGamesLogicOpensWithItsLine) {
  const auto methods = hot_fix_scan::ScanTree("src");
  // The scan reads this tree: a window's handler, a model's query and a listed manager of the
  // foundation are among what it finds.
  const auto has = [&](std::string_view class_name, std::string_view name) {
    return std::ranges::any_of(methods, [&](const Method& method) {
      return method.class_name == class_name && method.name == name;
    });
  };
  EXPECT_TRUE(has("ItemModel", "GetNumByID"));
  EXPECT_TRUE(has("GotoUtil", "GotoNormalWindow"));
  EXPECT_TRUE(has("WaitManager", "Add"));
  EXPECT_TRUE(has("SetScreenMoveParam", "SetScreenMoveParam"));
  EXPECT_FALSE(has("NotificationManager", "Add"));
  EXPECT_FALSE(has("ChapterInfo", "Name"));
  // Of the start-up's own folder, the start window and the one-time set-up, not the tick.
  EXPECT_TRUE(has("StartWindow", "OnOpen"));
  EXPECT_TRUE(has("GameLoop", "initFirstExcelTableData"));
  EXPECT_FALSE(has("AppEngine", "Initialize"));
  for (const Method& method : methods) {
    EXPECT_TRUE(method.Hooked()) << method.file << ":" << method.line << ": " << method.class_name
                                 << "::" << method.name << " opens without " << method.expected
                                 << " (build/test/bin/hotfix --fix inserts it)";
  }
}

}  // namespace
