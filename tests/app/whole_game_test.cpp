/*
 * Plays long stretches of the game through one driver, and checks that a second account starts
 * with nothing of the first. The long games are drive scripts read from files.
 */
#include <sstream>

#include "engine/storage/files.h"
#include "heroes/model/hero_model.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/played_game.h"
#include "tools/driver/drive_script.h"
#include "troops/model/troop_model.h"

namespace {

using sandbox::Goods;
using FirstDay = UnstartedGame;
using SecondAccount = PlayedGame;

TEST_F(FirstDay, PlaysFromTheFirstLaunchToARestart) {
  constexpr char kScript[] = "tests/app/first_day.drive";
  std::ostringstream out;
  // The output is collected but not compared, so a step that goes wrong has to be reported by
  // PlayScript itself.
  PlayScript(player, ReadFile(kScript), kScript, out);
}

TEST_F(FirstDay, ANewcomerTapsThroughTheFirstTutorial) {
  constexpr char kScript[] = "tests/app/tutorial.drive";
  std::ostringstream out;
  PlayScript(player, ReadFile(kScript), kScript, out);
}

using AnEvening = UnstartedGame;

TEST_F(AnEvening, PlaysTheAllianceARaidTheMinesAndAChapter) {
  constexpr char kScript[] = "tests/app/first_evening.drive";
  std::ostringstream out;
  PlayScript(player, ReadFile(kScript), kScript, out);
}

TEST_F(SecondAccount, FindsNothingOfTheFirst) {
  constexpr int kIronPack = 4211, kEmptySlot = 1015, kHouse = 201;
  // The tuple holds plain values, and for the building only whether there is one, so a result
  // taken earlier stays comparable after the models change.
  const auto belongings = [] {
    return std::tuple(PlayerModel::Instance().Gem(), HeroModel::Instance().Length(),
                      TroopModel::Instance().Length(), ItemModel::Instance().GetNumByID(kIronPack),
                      static_cast<bool>(HomeModel::Instance().GetBuildingByGId(kEmptySlot)));
  };
  // Has to be taken before the grant below, as it is the measure for the second account.
  const auto of_a_new_account = belongings();
  const int64_t first = PlayerModel::Instance().ID();
  player.Give([](sandbox::Player& account) {
    account.Grant({Goods::Gems(5), Goods::Hero(1101), Goods::Item(kIronPack)});
    PlaceBuilding(account, kEmptySlot, kHouse);
  });

  SDKManager::Instance().SwitchThirdUser(SDKConstants::TAG_GOOGLE);
  player.Click("GameButton_Yes");
  player.LogIn();
  // Without a new ID, equal belongings would not show that the account was switched.
  EXPECT_NE(PlayerModel::Instance().ID(), first);
  EXPECT_EQ(belongings(), of_a_new_account);
  // The 1015 in this path is kEmptySlot; change both together.
  EXPECT_FALSE(player.Sees("Pos1015/HomeBuilding"));
}

}  // namespace
