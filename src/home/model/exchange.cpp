/*
 * Decides whether the player can pay a price and, if not, opens the confirmation window with the
 * shortfall, its price in gems and a callback that sends the exchange. Both overloads return true
 * without opening anything when nothing is short, and false once the window has the matter in
 * hand, so the caller must then not send its own request.
 */
#include "home/model/exchange.h"

#include "config/tables/conf_game_resource.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "player/model/player_model.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kFoodResource = 2;
constexpr int kIronResource = 3;

}  // namespace

bool CanPayOrOfferExchange(ResourcePrice price, int functype, std::vector<int64_t> params) {
  const auto resource = ConfGameResource::Get(price.resourceSn);
  // A resource that the table doesn't know counts as payable.
  if (!resource) return true;
  const PlayerModel& player = PlayerModel::Instance();
  const int64_t lack = int64_t{price.amount} - player.GetTokForString(resource->resType);
  if (lack <= 0) return true;

  // Whatever is not food is priced by the iron table.
  const auto& prices = resource->resType == TokenType::Food ? player.TableFood : player.TableIron;
  // The closure holds its own parameters, because the window may call it after this function has
  // returned.
  const auto pay = [functype, params](const ItemUses& items) {
    HomeModel::CSExchangeFunc(functype, params, items);
  };
  WindowManager::ShowWindow(
      WindowType::Window_TwiceTokenConfirmForConstrust,
      PayWithItemsParam{.ConfGameResourceSn = price.resourceSn,
                        .NeedGemNum = PlayerModel::GetLackTokForGem(lack, prices),
                        .NeedTokenNum = price.amount,
                        .LackTokenNum = lack,
                        .Callback = {Owner::Forever(), pay}});
  return false;
}

bool CanPayOrOfferExchange(const FoodAndIronPrice& price, FoodAndIronFuncs funcs,
                           std::vector<int64_t> params, Action on_shop_return) {
  // A surplus comes out negative, and an exact match 0; neither is short.
  const int64_t food_lack = price.food - price.held_food;
  const int64_t iron_lack = price.iron - price.held_iron;
  if (food_lack <= 0 && iron_lack <= 0) return true;
  const PlayerModel& player = PlayerModel::Instance();
  const bool both = food_lack > 0 && iron_lack > 0;
  const int functype = both ? funcs.both : funcs.one;
  const auto pay = [functype, params = std::move(params)](const ItemUses& items) {
    HomeModel::CSExchangeFunc(functype, params, items);
  };
  PayWithItemsParam offer{.ac2 = std::move(on_shop_return), .Callback = {Owner::Forever(), pay}};
  if (food_lack > 0) {
    // Nonzero only when both are short. If the food costs 30 gems and the iron 20, NeedGemNum is
    // 50 and OtherGemNum 20.
    const int iron_gems = both ? PlayerModel::GetLackTokForGem(iron_lack, player.TableIron) : 0;
    offer.ConfGameResourceSn = kFoodResource;
    offer.NeedGemNum = PlayerModel::GetLackTokForGem(food_lack, player.TableFood) + iron_gems;
    offer.OtherGemNum = iron_gems;
    // For a price of 800 with 500 held, this is 300 when the shortfall is wanted, otherwise 800.
    offer.NeedTokenNum = SaturateCast<int>(funcs.need_is_shortfall ? food_lack : price.food);
    offer.LackTokenNum = food_lack;
  } else {
    offer.ConfGameResourceSn = kIronResource;
    offer.NeedGemNum = PlayerModel::GetLackTokForGem(iron_lack, player.TableIron);
    offer.NeedTokenNum = SaturateCast<int>(funcs.need_is_shortfall ? iron_lack : price.iron);
    offer.LackTokenNum = iron_lack;
  }
  WindowManager::ShowWindow(WindowType::Window_TwiceTokenConfirmForConstrust, std::move(offer));
  return false;
}
