#include "home/model/exchange.h"

#include "config/tables/conf_game_resource.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "player/model/player_model.h"
#include "ui/framework/window_manager.h"

bool CanPayOrOfferExchange(ResourcePrice price, int functype, std::vector<int64_t> params) {
  const auto resource = ConfGameResource::Get(price.resourceSn);
  if (!resource) return true;
  const PlayerModel& player = PlayerModel::Instance();
  const int64_t lack = int64_t{price.amount} - player.GetTokForString(resource->resType);
  if (lack <= 0) return true;

  const auto& prices = resource->resType == TokenType::Food ? player.TableFood : player.TableIron;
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
