/*
 * Builds artifact cards and skill lines on the tip layer, feeds them data directly, and reads back
 * the texts, tints and visibility that result.
 */
#include "artifacts/ui/artifact_cards.h"

#include "artifacts/ui/artifact_lines.h"
#include "assets/asset_resource_manager.h"
#include "common/stat_colors.h"
#include "common/team_badge.h"
#include "engine/text/label.h"
#include "tests/support/played_game.h"

namespace {

using ArtifactViews = PlayedGame;

Ref<Node> Layer() { return LayerManager::GetLayerContainer(LayerType::TipLayer); }

ArtifactPtr Artifact(int sn, int rank = 0) {
  const auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactDataBySn(sn, rank);
  return artifact;
}

TEST_F(ArtifactViews, ACardSaysWhyItCannotBeChosen) {
  using enum ArtifactState;
  const struct {
    ArtifactState state;
    bool can_evolve;
    int hero_star;
    std::string reason;
  } cases[] = {
      {AS_EditArtifact, true, 3, "Too rare for this hero"},
      {AS_EditArtifact, true, 4, ""},
      {AS_Evolve, false, 0, "Not the same artifact"},
      {AS_Evolve, true, 0, "Locked"},
      {AS_LevelUp, false, 0, "Locked"},
      {AS_None, false, 0, ""},
  };
  // One locked ring serves all the rows, so they also show when the lock counts. Being a different
  // artifact is told before the lock, and AS_EditArtifact and AS_None do not mention it.
  const ArtifactPtr ring = Artifact(4101);
  ring->Locked = true;
  ArtifactPtr chosen;
  // The same card takes each row in turn, so an empty reason after a filled one also proves that
  // the old text goes away.
  const auto card = ArtifactItem2Script::GetArtifactItem2(Layer());
  for (const auto& [state, can_evolve, hero_star, reason] : cases) {
    card->SetData(ring, state, can_evolve, true, hero_star,
                  {Owner::Forever(), [&](const ArtifactPtr& artifact) { chosen = artifact; }});
    EXPECT_EQ(player.Sees("Text_NoTouch") ? player.TextOf("Text_NoTouch") : "", reason);
  }
  // The card still has the data of the last row, AS_None with no reason, and in that state a click
  // hands over the very pointer it was given.
  player.Click("ArtifactItem2/GameButton_Bg");
  EXPECT_EQ(chosen, ring);

  card->SetData(nullptr, AS_None, false, false, 0);
  EXPECT_FALSE(player.Sees("ArtifactItem2"));
  // Only the first two teams are named; the third becomes the dots.
  EXPECT_EQ(TeamBadgeText({1, 3, 5}), "Team 1 3 ..");
}

TEST_F(ArtifactViews, ACardOfAnArtifactWithoutARowIsHiddenButTheListCardKeepsItsFigures) {
  // Filled field by field, as there is no row for 999999 to take the figures from.
  const auto unknown = std::make_shared<ArtifactData>();
  unknown->Sn = 999999;
  unknown->Level = 7;
  unknown->Rank = 2;
  const auto plain = ArtifactItem1Script::GetArtifactItem2(Layer());
  plain->SetData(unknown, true);
  EXPECT_FALSE(plain->GetNode().IsActive());
  // Read through the node, since the card is hidden: the figures are written even so.
  EXPECT_EQ(plain->GetNode().Find("Text_Level")->Require<Label>()->Text(), "7");
  EXPECT_EQ(plain->GetNode().Find("Text_Rank")->Require<Label>()->Text(), "2");

  const auto chooser = ArtifactItem2Script::GetArtifactItem2(Layer());
  chooser->SetData(unknown, ArtifactState::AS_LevelUp, false, true, 0);
  EXPECT_FALSE(chooser->GetNode().IsActive());
  // This card, unlike the one above, does not write the level when the row is missing.
  EXPECT_NE(chooser->GetNode().Find("Text_Level")->Require<Label>()->Text(), "7");
}

TEST_F(ArtifactViews, APreviewHighlightsTheNextSkillAndLocksTheRest) {
  const ArtifactPtr sword = Artifact(5101, 1);
  const auto line = InstantiateUI("Window_Artifact/ArtifactEvolveSkillItem2", Layer())
                        ->Require<ArtifactEvolveSkillItem2Script>();
  // The colours belong to ranks 1, 2 and 3 in that order. The rank moves on inside the last check
  // of the body, so anything that needs the current rank must stand before it.
  for (int rank = 1; const Color colour : {kWhite, StatColors::kRaised, StatColors::kIdle}) {
    line->SetData(rank, ArtifactEvolveSkillItem2Script::kPreview, sword, sword->ConfArtifacts, 2);
    EXPECT_EQ(player.Find<Label>("Text_Desc")->Tint(), colour) << rank;
    EXPECT_EQ(player.Sees("Rect_Selected"), rank++ == 2);
  }
  // The line was last filled for rank 3.
  EXPECT_TRUE(player.SeesText("8%"));
}

}  // namespace
