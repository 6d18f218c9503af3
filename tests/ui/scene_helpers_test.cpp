// The helpers that find, collect and take down parts of the interface.
#include <gmock/gmock.h>

#include "engine/base/service.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_body.h"
#include "tests/support/log_check.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/scene_object_util.h"

namespace {

// A whole branch is walked before the next one, so A1 comes before B. A has no Image and is passed
// over, while B is collected although inactive.
TEST(SceneHelpers, ComponentsAreCollectedParentsFirstOneToANode) {
  const Ref<Node> root = Node::Create("Root", Service<Scene>().Root());
  const Ref<Node> a = Node::Create("A", root);
  const Ref<Node> a1 = Node::Create("A1", a);
  const Ref<Node> b = Node::Create("B", root);
  b->SetActive(false);
  for (const Ref<Node>& node : {root, a1, b}) node->Add<Image>();
  std::vector<std::string> names;
  for (const Ref<Image>& image : CanvasUIHelper::GetComponents<Image>(root))
    names.push_back(image->GetNode().Name());
  EXPECT_THAT(names, testing::ElementsAre("Root", "A1", "B"));
  EXPECT_TRUE(CanvasUIHelper::GetComponents<Image>(nullptr).empty());

  int runs = 0;
  // The answer is true and the action runs for null just as for a node. The third call brings no
  // action, so runs ends at 2.
  EXPECT_TRUE(SceneObjectUtil::CheckIsNotNull(nullptr, {Owner::Forever(), [&] { ++runs; }}));
  EXPECT_TRUE(SceneObjectUtil::CheckIsNotNull(root, {Owner::Forever(), [&] { ++runs; }}));
  EXPECT_TRUE(SceneObjectUtil::CheckIsNotNull(root));
  EXPECT_EQ(runs, 2);

  // Taken down at once, off its parent.
  const Ref<Node> parent = root->Parent();
  SceneObjectUtil::DestroyObject(root, true);
  // The Ref turns false once its node is destroyed, which is why the parent was fetched
  // beforehand.
  EXPECT_FALSE(root);
  EXPECT_TRUE(parent->Children().empty() || parent->Children().back() != root);
  CanvasUIHelper::DestroyImmediate(nullptr);
}

TEST(SceneHelpers, LayersReachTheSubtreeAndANewChildTakesItsParents) {
  const Ref<Node> root = Node::Create("Root", Service<Scene>().Root());
  const Ref<Node> a = Node::Create("A", root);
  const Ref<Node> a1 = Node::Create("A1", a);
  // Reads the layers afresh at each call, in the order root, a, a1.
  const auto layers = [&] {
    std::vector<int> found;
    for (const Ref<Node>& node : {root, a, a1}) found.push_back(SceneBody::LayerOf(*node));
    return found;
  };
  CanvasUIHelper::SetLayer(root, 5);
  EXPECT_THAT(layers(), testing::ElementsAre(5, 5, 5));
  // Leaves the root itself at 5 but goes below its direct children, so a1 changes too.
  CanvasUIHelper::SetChildLayer(root, 8);
  EXPECT_THAT(layers(), testing::ElementsAre(5, 8, 8));

  // The copy itself takes the parent's layer; what lies below it keeps its own.
  const Ref<Node> source = Node::Create("Source", Service<Scene>().Root());
  Node::Create("Inner", source);
  CanvasUIHelper::SetLayer(source, 3);
  // a is on layer 8 by now and source on 3, which tells the two origins apart.
  const Ref<Node> copy = CanvasUIHelper::AddChild(a, source);
  EXPECT_EQ(SceneBody::LayerOf(*copy), 8);
  EXPECT_EQ(SceneBody::LayerOf(*copy->Child("Inner")), 3);
  // Without a source a new node is still made, and it too takes layer 8 from its parent.
  EXPECT_EQ(SceneBody::LayerOf(*CanvasUIHelper::AddChild(a, Ref<Node>())), 8);
  // The scene's root is on layer 0, and that replaces the source's 3.
  EXPECT_EQ(SceneBody::LayerOf(*CanvasUIHelper::AddChild(Service<Scene>().Root(), source)), 0);
  // Null is accepted by both calls; the test only needs them to return.
  CanvasUIHelper::SetLayer(nullptr, 1);
  CanvasUIHelper::SetChildLayer(nullptr, 1);
}

}  // namespace
