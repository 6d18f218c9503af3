#include "heroes/model/hero_growth_requests.h"

#include "config/tables/conf_game_resource.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kFoodResource = 2;

}  // namespace

void CSHeroUpgrade(const HeroData& target, const HeroList& materials) {
  msg::CSHeroUpgrade request;
  request.setTargetId(target.ID);
  for (const HeroPtr& material : materials) request.addUseIds(material->ID);
  Net::Send(request, true);
}

std::vector<int64_t> LevelUpExchangeParams(const HeroData& target, const HeroList& materials) {
  std::vector<int64_t> params{target.ID};
  for (const HeroPtr& material : materials) params.push_back(material->ID);
  return params;
}

bool OfferFoodExchange(int64_t food, int func, std::vector<int64_t> params, Action on_send) {
  const PlayerModel& player = PlayerModel::Instance();
  const int64_t lack = food - player.Food();
  if (lack <= 0) return true;
  const auto send = [func, params = std::move(params), on_send](const ItemUses& items) {
    on_send();
    HomeModel::CSExchangeFunc(func, params, items);
  };
  WindowManager::ShowWindow(
      WindowType::Window_TwiceTokenConfirmForConstrust,
      PayWithItemsParam{.ConfGameResourceSn = kFoodResource,
                        .NeedGemNum = PlayerModel::GetLackTokForGem(lack, player.TableFood),
                        .NeedTokenNum = SaturateCast<int>(food),
                        .LackTokenNum = lack,
                        .Callback = {Owner::Forever(), send}});
  return false;
}
