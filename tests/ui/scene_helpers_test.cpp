// The helpers that find, collect and take down parts of the interface.
#include <gmock/gmock.h>

#include "engine/base/service.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "tests/support/log_check.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/scene_object_util.h"

namespace {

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
  EXPECT_TRUE(SceneObjectUtil::CheckIsNotNull(nullptr, {Owner::Forever(), [&] { ++runs; }}));
  EXPECT_TRUE(SceneObjectUtil::CheckIsNotNull(root, {Owner::Forever(), [&] { ++runs; }}));
  EXPECT_TRUE(SceneObjectUtil::CheckIsNotNull(root));
  EXPECT_EQ(runs, 2);

  // Taken down at once, off its parent.
  const Ref<Node> parent = root->Parent();
  SceneObjectUtil::DestroyObject(root, true);
  EXPECT_FALSE(root);
  EXPECT_TRUE(parent->Children().empty() || parent->Children().back() != root);
  CanvasUIHelper::DestroyImmediate(nullptr);
}

}  // namespace
