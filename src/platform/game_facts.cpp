/*
 * Answers the SDK side's questions about the game by asking the model that owns each fact. Nothing
 * is stored here, so a result is as fresh as the model behind it. The methods are static and
 * therefore pass nullptr to the hot-fix macro where member methods pass this.
 */
#include "platform/game_facts.h"

#include "alliance/model/alliance_model.h"
#include "campaign/model/world_map_model.h"
#include "home/model/home_model.h"
#include "mines/model/mine_battle_model.h"
#include "net/net_host.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "util/text_util.h"

int GameFacts::StrongholdLevel() {
  HOTFIX_RETURN(nullptr);
  return HomeModel::Instance().StrongholdLevel();
}

int GameFacts::CurrentChapter() {
  HOTFIX_RETURN(nullptr);
  return WorldMapModel::Instance().CurChapterId();
}

int GameFacts::PassedLevelCount() {
  HOTFIX_RETURN(nullptr);
  return static_cast<int>(WorldMapModel::Instance().PassNomalLevelIds().size());
}

int GameFacts::CompletedSeason() {
  HOTFIX_RETURN(nullptr);
  // Walks down from the last season and stops at the first complete one, without looking at those
  // below it. If 3 is open and 2 is complete, the answer is 2; if none is, the loop ends at 0.
  int season = WorldMapModel::kSeasons;
  while (season > 0 && !WorldMapModel::Instance().IsComplete(static_cast<Season>(season))) --season;
  return season;
}

std::string GameFacts::AllianceName() {
  HOTFIX_RETURN(nullptr);
  const AllianceModel& alliance = AllianceModel::Instance();
  // Membership is tested first, so the alliance record is read only when there is one. Font size
  // tags are stripped from the name.
  return alliance.HasLeague() ? TextUtil::FilterFontSizeTag(alliance.MyAllianceInfo().Name) : "";
}

std::optional<std::string> GameFacts::ProductId(int package_sn) {
  HOTFIX_RETURN(nullptr, package_sn);
  const ShopPackage package = ShopModel::Instance().GetShopGemsItem(package_sn);
  // A package that the shop does not return gives nullopt, so callers must handle the absent case.
  return package ? std::optional(package->productId) : std::nullopt;
}

std::string GameFacts::PayCallbackUrl() {
  HOTFIX_RETURN(nullptr);
  return ShopModel::Instance().payCallbackUrl;
}

bool GameFacts::IsInBattle() {
  HOTFIX_RETURN(nullptr);
  return NetHost::Instance().game.is_in_battle();
}

int GameFacts::MineTeamId() {
  HOTFIX_RETURN(nullptr);
  return MineBattleModel::Instance().currentJoinBattleTeamId;
}
