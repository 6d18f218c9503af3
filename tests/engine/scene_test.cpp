/*
 * Steps a scene by hand and checks the life of its nodes, components and routines. A Probe notes
 * its hooks in the Journal service, Step advances the scene by a chosen time, and Notes hands over
 * what was written for comparison. Journal and Scene are services shared by the helpers and the
 * tests, so notes have to be taken before the next stretch is checked. Tests of layout, lookup and
 * cloning compare nodes and fields directly instead.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "tests/support/log_check.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};

void Note(std::string line) { Service<Journal>().lines.push_back(std::move(line)); }
// The exchange leaves an empty list behind, so the next call returns just what was noted after
// this one.
std::vector<std::string> Notes() { return std::exchange(Service<Journal>().lines, {}); }
void Step(double seconds = 0.01) { Service<Scene>().Step(seconds); }

struct Probe : Component {
  enum class Mood { kCalm, kAngry };

  void Describe(Fields& fields) override {
    // The names follow the order of the enumerators: "angry" is the second and parses to kAngry.
    fields("mood", mood, {"calm", "angry"});
    fields("path", path);
    fields("inner", inner);
    fields("outer", outer);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    // Calling an empty std::function throws, so a probe without one must skip this.
    if (on_update) on_update();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Mood mood = Mood::kCalm;
  std::vector<Vec2> path;
  Ref<Node> inner;
  Ref<Node> outer;
  std::function<void()> on_update;
};

// The line is taken by value because a coroutine keeps its parameters in its frame; a reference to
// a temporary would dangle once the wait suspends.
Routine NoteAfter(float seconds, std::string line) {
  co_await Seconds(seconds);
  Note(line);
}

TEST(Scene, HooksRunInOrderFromTheFirstActivation) {
  const Ref<Node> parent = Node::Create("Parent", nullptr, false);
  Node::Create("Child", parent)->Add<Probe>();
  Step();
  EXPECT_THAT(Notes(), IsEmpty());

  parent->SetActive(true);
  Step();
  parent->SetActive(false);
  Step();
  // A second activation gives "enable" and "update" alone: "create" and "start" come once in a
  // component's life.
  parent->SetActive(true);
  Step();
  parent->Destroy();
  EXPECT_THAT(Notes(), ElementsAre("create", "enable", "start", "update", "disable", "enable",
                                   "update", "disable", "destroy"));
}

TEST(Scene, ANodeCreatedAheadCreatesWhatWouldBeShownAndRunsNothingBeforeItIs) {
  const Ref<Node> hidden = Node::Create("Hidden", nullptr, false);
  const Ref<Node> row = Node::Create("Row", hidden);
  row->Add<Probe>();
  const Ref<Node> part = Node::Create("Part", row, false);
  part->Add<Probe>();
  // Part is inactive in itself and would not appear along with Row, so its Probe is passed over
  // and a single "create" is noted.
  row->CreateAhead();
  EXPECT_THAT(Notes(), ElementsAre("create"));

  row->Add<Probe>();
  part->SetActive(true);
  Node::Create("Added", row)->Add<Probe>();
  Step();
  EXPECT_THAT(Notes(), ElementsAre("create", "create", "create"));

  hidden->SetActive(true);
  Step();
  hidden->Destroy();
  const std::vector<std::string> notes = Notes();
  EXPECT_EQ(std::ranges::count(notes, "create"), 0);
  // Four probes by now: two on Row, one on Part and one on Added.
  EXPECT_EQ(std::ranges::count(notes, "start"), 4);
  EXPECT_EQ(std::ranges::count(notes, "destroy"), 4);
}

TEST(Scene, AComponentMayDestroyItsOwnNodeOrThrow) {
  const Ref<Probe> doomed = Node::Create("Doomed")->Add<Probe>();
  doomed->on_update = [&] {
    doomed->GetNode().Destroy();
    // The handle is empty once its node is destroyed, so this throws. The step must report the
    // error and still update Next.
    doomed->SetEnabled(false);
  };
  const Ref<Probe> next = Node::Create("Next")->Add<Probe>();
  next->on_update = [] { Note("next"); };
  ExpectError("empty handle");
  Step();
  EXPECT_EQ(Notes().back(), "next");
  EXPECT_EQ(Service<Scene>().NodeCount(), 1);
}

TEST(Scene, RectanglesFollowTheirAnchors) {
  const Ref<Node> panel = Node::Create("Panel");
  const Ref<Node> bar = Node::Create("Bar", panel);
  bar->SetPlacement({.anchor_min{0, 1}, .anchor_max{1, 1}, .pivot{0.5F, 1}, .size_delta{-20, 50}});
  // The bar is as wide as the panel less 20: 100 - 20 = 80, or 40 to either side. It hangs from
  // the panel's top at 50 and reaches down to 0.
  EXPECT_EQ(bar->CanvasRect(), (Rect{{-40, 0}, {40, 50}}));

  panel->SetSize({400, 200});
  panel->SetScale(2);
  panel->SetWorldPosition({1, 0});
  // One world unit is 192 on the canvas. At scale 2 half the bar's width is (400 - 20) * 2 / 2 =
  // 380, the panel's top is at 200, and the bar's height of 50 becomes 100.
  const Rect on_screen{{192 - 380, 100}, {192 + 380, 200}};
  EXPECT_EQ(bar->CanvasRect(), on_screen);
  bar->SetParent(nullptr, true);
  EXPECT_EQ(bar->CanvasRect(), on_screen);
}

TEST(Scene, LookupsPreferTheShallowestAndNeverInventANode) {
  const Ref<Node> root = Node::Create("Root");
  const Ref<Node> deep = Node::Create("Icon", Node::Create("B", Node::Create("A", root)));
  const Ref<Node> shallow = Node::Create("Icon", Node::Create("C", root));
  EXPECT_EQ(root->Find("Icon"), shallow);
  // Find matches a path that starts at any depth, while FindPath starts from the node's own
  // children, and B is not one of Root's.
  EXPECT_EQ(root->Find("B/Icon"), deep);
  EXPECT_FALSE(root->FindPath("B/Icon"));
  EXPECT_THROW(root->Child("Absent"), std::out_of_range);
  EXPECT_THROW(root->Child<Probe>("Icon"), std::out_of_range);
  EXPECT_THROW(root->SetParent(deep), std::invalid_argument);
}

TEST(Scene, ACloneCopiesFieldsAndRemapsInnerReferences) {
  const Ref<Node> original = Node::Create("Card");
  const Ref<Probe> probe = original->Add<Probe>();
  probe->inner = Node::Create("Face", original);
  probe->outer = Node::Create("Table");
  const Fields fields(*probe);
  EXPECT_FALSE(fields.Find("mood")->Parse("sad"));
  EXPECT_TRUE(fields.Find("mood")->Parse("angry"));
  // A lone number fills both coordinates, so "3" reads as (3, 3).
  EXPECT_TRUE(fields.Find("path")->Parse("1 2, 3"));

  const Ref<Node> clone = original->Clone();
  const Ref<Probe> twin = clone->Require<Probe>();
  EXPECT_TRUE(twin->IsRunning());
  EXPECT_EQ(twin->mood, Probe::Mood::kAngry);
  EXPECT_THAT(twin->path, ElementsAre(Vec2(1, 2), Vec2(3, 3)));
  // Face lies inside the cloned tree, so the reference moves to the clone's own Face. Table lies
  // outside it and stays shared.
  EXPECT_EQ(twin->inner, clone->Child("Face"));
  EXPECT_EQ(twin->outer, probe->outer);
}

TEST(Routine, NestsWaitsAndStopsAtAnException) {
  const std::string kept = "a capture that outlives the call";
  // A coroutine lambda reads its captures from the closure, not from its frame, so StartRoutine
  // has to keep this temporary closure alive until the routine ends.
  StartRoutine(Owner::Forever(), [kept]() -> Routine {
    Note("begun");
    co_await NoteAfter(0.3F, "inner");
    Note(kept);
    co_await EndOfFrame();
    throw std::runtime_error("broken");
  });
  Step(0.1);
  Step(0.1);
  EXPECT_THAT(Notes(), ElementsAre("begun"));
  ExpectError("broken");
  // The third step completes the 0.3 seconds. The end of the frame falls in the same step, so the
  // exception does too.
  Step(0.1);
  EXPECT_THAT(Notes(), ElementsAre("inner", kept));
  EXPECT_EQ(RoutineCount(), 0);
}

TEST(Routine, EndsWithItsOwnerOrWhenItsNodeIsDeactivated) {
  const Ref<Node> hidden = Node::Create("Hidden");
  hidden->Add<Component>()->StartRoutine(NoteAfter(0.1F, "hidden"));
  const Ref<Node> gone = Node::Create("Gone");
  Delay(0.1F, {gone, [] { Note("gone"); }});
  Delay(0.1F, {hidden, [] { Note("stopped"); }}).Stop();
  Delay(0.1F, {hidden, [] { Note("kept"); }});

  // Off and on again before any step: the component's routine is ended for good, not paused, while
  // a delay owned by the node itself lives on.
  hidden->SetActive(false);
  hidden->SetActive(true);
  gone->Destroy();
  Step(0.2);
  EXPECT_THAT(Notes(), ElementsAre("kept"));
}

}  // namespace
