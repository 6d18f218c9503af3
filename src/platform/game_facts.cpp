#include "platform/game_facts.h"

#include "alliance/model/alliance_model.h"
#include "home/model/home_model.h"
#include "net/net_host.h"
#include "shop/model/shop_model.h"

int GameFacts::StrongholdLevel() { return HomeModel::Instance().StrongholdLevel(); }

int GameFacts::CurrentChapter() {
  // TODO(campaign): WorldMapModel::CurChapterId
  return 0;
}

int GameFacts::PassedLevelCount() {
  // TODO(campaign): the size of WorldMapModel::PassNomalLevelIds
  return 0;
}

int GameFacts::CompletedSeason() {
  // TODO(campaign): 5 if WorldMapModel::IsCompleteS5, and so on down to 1
  return 0;
}

std::string GameFacts::AllianceName() { return AllianceModel::Instance().MyAllianceInfo().Name; }

std::optional<std::string> GameFacts::ProductId(int package_sn) {
  const ShopPackage package = ShopModel::Instance().GetShopGemsItem(package_sn);
  return package ? std::optional(package->productId) : std::nullopt;
}

std::string GameFacts::PayCallbackUrl() { return ShopModel::Instance().payCallbackUrl; }

bool GameFacts::IsInBattle() { return NetHost::Instance().game.is_in_battle(); }

int GameFacts::MineTeamId() {
  // TODO(mines): the mine war model's currentJoinBattleTeamId
  return 0;
}
