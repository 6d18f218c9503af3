/*
 * Puts the resource widgets on the window layer and checks that the counters show the player's
 * amounts, that the food slider follows after a refresh notice, and that a tap reveals the
 * maximum.
 */
#include "assets/asset_resource_manager.h"
#include "core/notification_manager.h"
#include "engine/controls/slider.h"
#include "player/model/player_model.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "ui/framework/layer_manager.h"

namespace {

using ResourceBar = PlayedGame;

TEST_F(ResourceBar, ACounterFollowsThePlayerAndExplainsItself) {
  PlayerModel& model = PlayerModel::Instance();
  InstantiateUI("Theme/Widgets", LayerManager::GetLayerContainer(LayerType::WindowLayer));
  player.Settle();
  EXPECT_EQ(player.TextOf("Resources/Gem"), InEnglish(model.Gem()));

  // A quarter of the maximum puts the slider at 0.25; the tolerance covers what the integer
  // division cuts off.
  model.SetFood(model.Max_Food() / 4);
  Notify(ApplicationCMD::REFRESH_TOKEN);
  player.Settle();
  EXPECT_EQ(player.TextOf("Resources/Food"), InEnglish(model.Food()));
  EXPECT_NEAR(player.Find<Slider>("Resources/Food")->Value(), 0.25F, 0.001F);

  player.Click("Resources/Food");
  EXPECT_TRUE(player.SeesText(InEnglish(model.Max_Food())));
}

}  // namespace
