// The cards of a pool's carousel, and the featured artifacts beside it.
#include "summon/ui/summon_preview_cards.h"

#include "assets/asset_resource_manager.h"
#include "engine/graphics/image.h"
#include "summon/ui/feature_cards.h"
#include "tests/support/played_game.h"
#include "ui/framework/layer_manager.h"

namespace {

using SummonPreviewCards = PlayedGame;

TEST_F(SummonPreviewCards, GreyTheUnitTowardsTheEdgeAndShowTheFifthTroopOnlyForFiveStars) {
  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::TipLayer);
  const Ref<Node> card = InstantiateUI("Window_Summon/SummonTroopItem", layer);
  const auto troop = card->Require<SummonTroopItem>();
  const Ref<Image> first = card->Child<Image>("Troop1");
  const Ref<Image> fifth = card->Child<Image>("Troop5");

  troop->Init(5301, 0);
  EXPECT_TRUE(fifth->GetNode().IsActive());
  EXPECT_TRUE(player.Sees("hero_effect_bg_light_blue_card"));
  troop->UpdateColor(1);
  EXPECT_EQ(first->Tint(), kWhite);
  troop->UpdateColor(0.5F);
  EXPECT_NEAR(first->Tint().r, 0.72F, 1e-4);  // Halfway from 0.44 to white.

  // The same troop again changes nothing; another one of fewer stars hides the fifth figure.
  troop->Init(5301, 0);
  EXPECT_NEAR(first->Tint().r, 0.72F, 1e-4);
  troop->Init(3101, 0);
  EXPECT_FALSE(fifth->GetNode().IsActive());
  card->Destroy();
}

}  // namespace

namespace {

using ArtifactFeatureCards = PlayedGame;

TEST_F(ArtifactFeatureCards, WearTheirLightInTheirMiddleAtItsFixedScaleAndSwapItForTheNext) {
  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::TipLayer);
  const Ref<Node> window = InstantiateUI("Window_Summon/Window_SummonArtifactInfo", layer);
  const Ref<Node> card = window->Find("FeatureArtifact1");
  card->SetActive(true);
  const Ref<Node> holder = card->Child("Effect_Transform");

  card->Require<ArtifactFeatureCard>()->Init(3101);
  card->Require<ArtifactFeatureCard>()->Init(3201);
  std::vector<Ref<Node>> lights;  // The first one went back to its pool.
  for (const Ref<Node>& child : holder->Children()) {
    if (child->IsActive()) lights.push_back(child);
  }
  ASSERT_EQ(lights.size(), 1U);
  const Ref<Node> light = lights.front();
  EXPECT_EQ(light->Name(), "hero_effect_bg_light_green_card_artifact");
  EXPECT_EQ(light->LocalPosition(), Vec2(0, 0));
  EXPECT_EQ(light->Scale(), Vec2(1.13F, 1.13F));
  window->Destroy();
}

}  // namespace
