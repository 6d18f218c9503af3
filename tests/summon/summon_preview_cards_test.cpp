// The cards of a pool's carousel, and the featured artifacts beside it.
#include "summon/ui/summon_preview_cards.h"

#include "assets/asset_resource_manager.h"
#include "assets/pools/pool_instantiater.h"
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

// Each card keeps one light at the scale that the feature cards use; a refilled card moves its old
// one under the pool's root: the hero card's hidden, the others' shown.
TEST_F(SummonPreviewCards, KeepOneLightAtTheCardScaleAndGiveTheOldOneBack) {
  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::TipLayer);
  struct Case {
    std::string_view card;
    std::function<void(Node&, int)> fill;
    int first, second;
    bool old_shown;
  };
  const Case cases[] = {
      {"SummonCardItem",
       [](Node& card, int sn) { card.Require<SummonCardItem>()->Init(sn, 0, true); }, 1101, 1201,
       false},
      {"SummonTroopItem", [](Node& card, int sn) { card.Require<SummonTroopItem>()->Init(sn, 0); },
       5301, 3101, true},
      {"SummonArtifactItem",
       [](Node& card, int sn) { card.Require<SummonArtifactItem>()->Init(sn); }, 3101, 3201, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.card);
    const Ref<Node> card = InstantiateUI(fmt::format("Window_Summon/{}", each.card), layer);
    const Ref<Node> holder = card->Require<SummonPreviewCard>()->Effect();
    each.fill(*card, each.first);
    ASSERT_EQ(holder->ChildCount(), 1);
    const Ref<Node> first = holder->ChildAt(0);
    EXPECT_EQ(first->Scale(), Vec2(kCardLightScale, kCardLightScale));
    each.fill(*card, each.second);
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_NE(holder->ChildAt(0), first);
    EXPECT_EQ(holder->ChildAt(0)->Scale(), Vec2(kCardLightScale, kCardLightScale));
    EXPECT_EQ(first->Parent(), PoolInstantiater::RootOf(first));
    EXPECT_EQ(first->IsActive(), each.old_shown);
    card->Destroy();
  }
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
  const Ref<Node> first = holder->ChildAt(0);
  card->Require<ArtifactFeatureCard>()->Init(3201);
  ASSERT_EQ(holder->ChildCount(), 1);
  const Ref<Node> light = holder->ChildAt(0);
  EXPECT_EQ(light->Name(), "hero_effect_bg_light_green_card_artifact");
  EXPECT_EQ(light->LocalPosition(), Vec2(0, 0));
  EXPECT_EQ(light->Scale(), Vec2(1.13F, 1.13F));
  // The first one is back in its pool, under the pool's root, switched on.
  EXPECT_EQ(first->Parent(), PoolInstantiater::RootOf(first));
  EXPECT_TRUE(first->IsActive());
  window->Destroy();
}

}  // namespace
