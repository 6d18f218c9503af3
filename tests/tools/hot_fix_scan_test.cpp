// Every method of the game's logic opens with the hot-fix line (script/hot_fix.h), so that the
// script layer can stand in for any of them; `hotfix --fix` inserts it.

#include <gtest/gtest.h>

#include "tools/hotfix/hot_fix_scan.h"

namespace {

using hot_fix_scan::Method;

// Learns from both texts before scanning, as a definition alone does not tell all: only the header
// shows that Cap is static.
std::vector<Method> ScanOne(std::string_view header, std::string_view source) {
  hot_fix_scan::Facts facts;
  hot_fix_scan::Learn(header, facts);
  hot_fix_scan::Learn(source, facts);
  return hot_fix_scan::Scan("src/heroes/x.cpp", source, facts, nullptr);
}

// The line's first argument is `this`, or nullptr for a static method, and a parameter without a
// usable name is passed as nullptr. A void method gets HOTFIX, any other HOTFIX_RETURN.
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
  // Constructors, the destructor, Instance, the coroutine Play, the defaulted operator and the
  // free Helper are not to be listed. Neither is hero_math::Round, which is written like a method
  // but belongs to a namespace in the header.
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
  // Compares the whole list in source order, so an extra method fails the test just as a lost one
  // does.
  EXPECT_EQ(found, (std::vector<std::string>{
                       "HeroModel::Cap HOTFIX_RETURN(nullptr, level);",
                       "HeroModel::Price HOTFIX_RETURN(this, id, nullptr);",
                       "HeroModel::List HOTFIX_RETURN(this, names, each);",
                       "HeroModel::Lock HOTFIX(this, nullptr);",
                       "Window_HeroTip::OnOpen HOTFIX(this);",
                       "Window_HeroTip::Title HOTFIX_RETURN(this);",
                   }));
}

// A RunSlot call that names the method's own slot gives way to the line, be it the whole body or a
// guard at the top. Price keeps its guard, as that names another slot, and gets the line above it.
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
  // A body that only runs its slot does not yet count as hooked.
  EXPECT_FALSE(methods[0].Hooked());
  // Edits `source` in place, adding the include the macros need as well.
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
  // Scans the changed text afresh, since `methods` describes it as it was before the fix.
  for (const Method& method : ScanOne("", source)) EXPECT_TRUE(method.Hooked()) << method.name;
}

// What counts is the body's shape: SetName stores its parameter and may stay, but Reset stores a
// constant and Raise a computed value, so both must move. An empty body may stay too.
TEST(HotFixScan, InAHeaderOnlyAnAccessorGoesWithoutTheLine) {
  // The delimiter `h` is needed because the text holds a closing parenthesis followed by a quote,
  // in "a (call)", which would end a plain raw string.
  std::string header = R"h(#pragma once

#include "heroes/y.h"

class HeroModel {
 public:
  // Accessors: a member, a simple expression of members, one member set from a parameter.
  int Count() const { return count_; }
  bool Empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  int Total() const { return static_cast<int>(count_ * 2 + bonus_) - float(items_.size()); }
  bool IsMax() const { return level_ >= kMax && !locked_ ? true : info_.max; }
  const char* Text() const { return "a (call)"; }
  void SetName(std::string name) { name_ = std::move(name); }
  void SetLevel(int level) { this->info_.level = level; }
  void OnClose() override {}
  // Operations.
  int Price() const { return Config().Price(id_); }
  void OnBack() override { OnCloseUI(); }
  void Clear() { items_.clear(); }
  void Reset() { count_ = 0; }
  void Raise(int level) { level_ = level + 1; }
  void Set(int a) { a_ = a; b_ = a; }
  int Next() { return ++count_; }
  Action Each() const { return [this] { return count_; }; }
  bool Any() const {
    for (int item : items_) return true;
    return false;
  }
  static void Init() { RunSlot("HeroModel.Init"); }
  static constexpr int Number(int id) {
    if (id > kFirst) return id - kFirst;
    return id;
  }
  // Templates: one over any type stays as it is, another carries the line where it stands.
  template <class T>
  static void Show(const Ref<T>& part, bool shown) { if (part) part->SetActive(shown); }
  int Best(const auto& taken) const { for (auto [at, id] : taken) Take(id); return Best(); }
  template <class T>
  static Ref<T> Make(const Ref<Node>& parent) { return Add(parent)->template Require<T>(); }
};

inline int HeroModel::Cap() const { return Compute(count_); }
)h";
  // Does not use ScanOne, which passes a .cpp path, while this text is scanned as a header. The
  // facts also serve the second scan below.
  hot_fix_scan::Facts facts;
  hot_fix_scan::Learn(header, facts);
  const auto methods = hot_fix_scan::Scan("src/heroes/x.h", header, facts, nullptr);
  std::vector<std::string> found;
  for (const Method& method : methods) {
    found.push_back(method.name + (method.MustMove() ? " moves" : " " + method.expected));
  }
  // Of the templates only Make is listed, with its line to insert. Show and Best, which work over
  // any type, are left out.
  EXPECT_EQ(found, (std::vector<std::string>{"Price moves", "OnBack moves", "Clear moves",
                                             "Reset moves", "Raise moves", "Set moves",
                                             "Next moves", "Each moves", "Any moves", "Init moves",
                                             "Make HOTFIX_RETURN(nullptr, parent);", "Cap moves"}));
  EXPECT_NE(methods.front().Problem().find("move it to the class's source file"),
            std::string::npos);
  // The fixer gives the template its line and leaves the operations to be moved.
  ASSERT_TRUE(hot_fix_scan::Fix(header, methods));
  // The new include goes right after the one the header already has.
  EXPECT_NE(header.find("#include \"heroes/y.h\"\n#include \"script/hot_fix.h\""),
            std::string::npos);
  std::vector<std::string> left;
  for (const Method& method : hot_fix_scan::Scan("src/heroes/x.h", header, facts, nullptr)) {
    if (!method.Hooked()) left.push_back(method.name);
  }
  // The same methods as before without Make, which now has its line: Fix does not touch those that
  // must move.
  EXPECT_EQ(left, (std::vector<std::string>{"Price", "OnBack", "Clear", "Reset", "Raise", "Set",
                                            "Next", "Each", "Any", "Init", "Cap"}));
}

TEST(HotFixScan, EveryMethodOfTheGamesLogicOpensWithItsLine) {
  // The path is relative, so the test has to run from the folder that holds `src`.
  const auto methods = hot_fix_scan::ScanTree("src");
  // The scan reads this tree: a window's handler, a model's query and a listed manager of the
  // foundation are among what it finds.
  const auto has = [&](std::string_view class_name, std::string_view name) {
    return std::ranges::any_of(methods, [&](const Method& method) {
      return method.class_name == class_name && method.name == name;
    });
  };
  // These names guard the loop at the end, which would pass without checking anything if the scan
  // found no methods.
  EXPECT_TRUE(has("ItemModel", "GetNumByID"));
  EXPECT_TRUE(has("GotoUtil", "GotoNormalWindow"));
  EXPECT_TRUE(has("WaitManager", "Add"));
  EXPECT_TRUE(has("SetScreenMoveParam", "SetScreenMoveParam"));
  // The rule has limits too: these two must not be found, so a scan that takes in too much fails
  // here.
  EXPECT_FALSE(has("NotificationManager", "Add"));
  EXPECT_FALSE(has("ChapterInfo", "Name"));
  // Of the start-up's own folder, the start window and the one-time set-up, not the tick.
  EXPECT_TRUE(has("StartWindow", "OnOpen"));
  EXPECT_TRUE(has("GameLoop", "initFirstExcelTableData"));
  EXPECT_FALSE(has("AppEngine", "Initialize"));
  // EXPECT rather than ASSERT lets one run report each method that lacks its line, with the place
  // and the problem.
  for (const Method& method : methods) {
    EXPECT_TRUE(method.Hooked()) << method.file << ":" << method.line << ": " << method.Problem();
  }
}

}  // namespace
