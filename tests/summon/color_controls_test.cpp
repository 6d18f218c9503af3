/*
 * Plays a summoned troop's colour reveal and checks when it may be skipped and which callback it
 * runs.
 */
#include "summon/ui/color_controls.h"

#include "assets/asset_resource_manager.h"
#include "engine/graphics/image.h"
#include "tests/support/played_game.h"

namespace {

using ColourReveal = PlayedGame;

TEST_F(ColourReveal, CanBeCutShortOnceThePictureShowsAndCallsOnlyItsLastCallback) {
  const Ref<Node> node = InstantiateUI("Window_Summon/TroopReveal");
  const auto control = node->Require<SummonTroopColorControl>();
  std::string calls;
  const auto note = [&](char mark) {
    return Action(Owner::Forever(), [&, mark] { calls += mark; });
  };
  const auto fill = [&] {
    return node->Child<Image>("TroopImage")->GetMaterial()->GetFloat(Material::kFillPhase);
  };

  control->PlayAnimation(note('a'));
  // Too early to skip: the picture is still fully covered, so the call changes nothing. The same
  // call after 0.6 seconds ends the reveal, and "a" is noted once.
  control->JumpAnim();
  EXPECT_EQ(fill(), 1);
  player.Wait(0.6);
  EXPECT_EQ(calls, "");
  EXPECT_LT(fill(), 0.9);
  control->JumpAnim();
  player.Wait(2);
  EXPECT_EQ(calls, "a");

  control->PlayAnimation(note('b'));
  // Starting again replaces the unfinished run, so "b" is never noted.
  control->PlayAnimation(note('c'), "TroopAscendAnim2");
  player.Wait(2);
  EXPECT_EQ(calls, "ac");
  EXPECT_EQ(fill(), 0);
}

}  // namespace
