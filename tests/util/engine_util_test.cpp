/*
 * Runs the node, timer, canvas and export helpers against the live Scene service. The fixture
 * gives each test a fresh root and an empty notes string, to which the callbacks made by Note
 * append one letter each, so the string records the order of calls. Frame advances the scene,
 * which carries out removals and delayed calls. An error that a call should log is announced with
 * ExpectError beforehand.
 */
#include "util/engine_util.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/system/desktop.h"
#include "tests/support/log_check.h"
#include "util/sound_land_export.h"
#include "util/time_scale_script.h"

namespace {

struct Cell final : Component {};

class Nodes : public testing::Test, public Object {
 protected:
  // The step of 0.1 outlasts the 0.05 delays used below, so one Frame makes them due.
  static void Frame() { Service<Scene>().Step(0.1); }
  Action Note(char letter) {
    return {this, [this, letter] { notes += letter; }};
  }

  Ref<Node> root = Node::Create("Root");
  std::string notes;
};

TEST_F(Nodes, ClearedChildrenLingerHiddenUntilTheFrameEnds) {
  const auto kept = Node::Create("Kept", root);
  Node::Create("Old", root);
  EngineUtil::ClearChildren(root, kept);
  Node::Create("New", root);
  // Old still hangs under root but is inactive: counting hidden children gives 3, and without them
  // 2.
  EXPECT_EQ(EngineUtil::GetChildCount(root, true), 3);
  EXPECT_EQ(EngineUtil::GetChildCount(root, false), 2);
  Frame();
  EXPECT_EQ(root->ChildCount(), 2);
  EXPECT_FALSE(root->Find("Old"));
}

TEST_F(Nodes, TheSearchTriesChildrenAndThenWholeSubtrees) {
  const auto deep = Node::Create("Item (1)", Node::Create("A2", Node::Create("A", root)));
  Node::Create("Item (2)", Node::Create("B", root));
  EXPECT_FALSE(EngineUtil::FindChild(root, "Item.*", false));
  // Item (1) wins although Item (2) lies nearer the root, because the whole subtree of A is
  // searched before that of B.
  EXPECT_EQ(EngineUtil::FindChild(root, "Item.*", true), deep);
  EXPECT_EQ(EngineUtil::FindChildIndexOfName(root, "(1)", true), deep);
  // Direct children are tried first, so B is found before A2, which also matches but lies deeper.
  EXPECT_EQ(EngineUtil::FindChild(root, "B|2", true)->Name(), "B");
}

TEST_F(Nodes, ListItemsAreReusedAndABadCloneIsDiscarded) {
  const auto original = Node::Create("Row", nullptr, false);
  ExpectError("Cell', name = Row");
  EXPECT_FALSE(EngineUtil::CreateObject<Cell>(original, root));
  ExpectError("Load no/such failed.");
  EXPECT_FALSE(EngineUtil::CreateObject<Cell>("no/such", root));
  // The clone without a Cell is already gone here, with no Frame in between.
  EXPECT_EQ(root->ChildCount(), 0);

  original->Add<Cell>();
  const auto first = EngineUtil::CreateItemByIndex<Cell>(root, 0, original);
  EngineUtil::ActiveChildren(root, false);
  EXPECT_EQ(EngineUtil::CreateItemByIndex<Cell>(root, 0, original), first);
  EXPECT_TRUE(first->IsRunning());
}

TEST_F(Nodes, FramesAreCountedFromTheEndOfThisOne) {
  // Queued in reverse, so the order in notes comes from the counts and not from the order of the
  // calls. A count of 0 runs at once.
  EngineUtil::SetFrameOut(2, Note('2'));
  EngineUtil::SetFrameOut(1, Note('1'));
  EngineUtil::SetFrameOut(0, Note('0'));
  EngineUtil::SetTimeOut(0, Note('t'));
  EXPECT_EQ(notes, "0");
  Service<Scene>().EndFrame();
  EXPECT_EQ(notes, "01");
  // The timed call runs during the step, and the count of 2 falls due only at the end of that
  // frame.
  Frame();
  EXPECT_EQ(notes, "01t2");
}

TEST_F(Nodes, AHostedCallIsDroppedWithItsHost) {
  const auto host = root->Add<Cell>();
  EngineUtil::DelayTimeCall(0.05F, host, Note('h'));
  EngineUtil::SetTimeOut(0.05F, Note('r'));
  root->SetActive(false);
  // A count of 0 would run at once, but the host is inactive, so the call is dropped. Reactivating
  // root revives neither hosted call.
  EngineUtil::DelayFrameCall(0, host, Note('f'));
  root->SetActive(true);
  Frame();
  EXPECT_EQ(notes, "r");
}

TEST_F(Nodes, ScreenPointsAreMeasuredFromTheLowerLeftCorner) {
  root->SetPosition({100, 0});
  root->SetScale(2);
  const Vec2 point = kReferenceCanvasSize / 2.0F + Vec2(192, 96);
  // The offset from the centre is (192, 96). Undoing position and scale gives ((192 - 100) / 2, 96
  // / 2) = (46, 48).
  EXPECT_EQ(CanvasUIUtil::ScreenToLocalInRect(root, point), Vec2(46, 48));
  EXPECT_EQ(CanvasUIUtil::ScreenToWorldInRect(root, point), Vec2(1, 0.5F));
  root->SetScale(0);
  ExpectError("WorldToLocalInRect failed!");
  EXPECT_EQ(CanvasUIUtil::WorldToLocalInRect(root, {1, 1}), Vec2(0, 0));
}

TEST_F(Nodes, WaypointsAreExportedAsTables) {
  const auto tool = root->Add<SoundLandExport>();
  ExpectError("没有数据.");
  tool->GeneratePath();
  tool->pathPointDict = {{3, {Node::Create("A"), Node::Create("Playstart")}}, {4, {}}};
  tool->pathPointDict[3][1]->SetPosition({1.5F, -2});
  Frame();
  tool->GeneratePath();
  // Point ids are the path's key times 100 plus the index, so path 3 lists 300 and 301. The empty
  // path 4 still gets a row, but adds none to the points below.
  EXPECT_EQ(Service<Desktop>().ClipboardText(), "3\t1\t300,301\t\r\n4\t0\t\t\r\n");
  tool->GeneratePoint();
  EXPECT_EQ(Service<Desktop>().ClipboardText(), "300\t0\t0\t\r\n301\t1.5\t-2\t\r\n");
}

TEST(TimeScaleScript, TheHighestDigitWinsWhileShiftIsHeld) {
  const auto hold = [](std::vector<std::string_view> keys) {
    TimeScaleScript::ApplyKeys([&](const char* key) { return std::ranges::count(keys, key) > 0; });
    return Clock::TimeScale();
  };
  EXPECT_EQ(hold({"Keypad 3"}), 1);
  // 5 beats 3, and the point key turns it into 0.5.
  EXPECT_EQ(hold({"Left Shift", "Keypad 3", "Keypad 5", "Keypad ."}), 0.5F);
}

}  // namespace
