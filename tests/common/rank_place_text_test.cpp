#include "common/rank_place_text.h"

#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "tests/support/played_game.h"

namespace {

using RankPlaces = PlayedGame;

// Each place is lettered from the material of its name: the podium glows in its metal, the rest
// is plain, and a label that had a podium's look loses its glow again.
TEST_F(RankPlaces, AreLetteredFromTheMaterialsOfTheirNames) {
  const Ref<Label> place = Node::Create("Place", Service<Scene>().Root())->Add<Label>();
  struct Case {
    int place;
    const char* material;
    bool glows;
  };
  const Case cases[] = {
      {1, "Fonts & Materials/Lalezar_Regular SDF_Rank1", true},
      {2, "Fonts & Materials/Lalezar_Regular SDF_Rank2", true},
      {3, "Fonts & Materials/Lalezar_Regular SDF_Rank3", true},
      {4, "Fonts & Materials/Lalezar_Regular SDF_HeroListInfoLevel2", false},
      {0, "Fonts & Materials/Lalezar_Regular SDF_HeroListInfoLevel2", false},
  };
  std::vector<TextDecoration> podium;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.place);
    EXPECT_EQ(RankPlaceText::MaterialOf(each.place), each.material);
    RankPlaceText::Apply(*place, each.place);
    const TextDecoration& look = place->Decoration();
    EXPECT_TRUE(look.gradient);
    EXPECT_GT(look.outline_color.a, 0);
    EXPECT_EQ(look.glow_color.a > 0 && look.glow_width > 0, each.glows);
    if (each.glows) podium.push_back(look);
  }
  ASSERT_EQ(podium.size(), 3u);
  EXPECT_NE(podium[0].gradient, podium[1].gradient);
  EXPECT_NE(podium[1].gradient, podium[2].gradient);
  place->GetNode().Destroy();
}

}  // namespace
