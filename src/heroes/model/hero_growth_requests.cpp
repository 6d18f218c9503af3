/*
 * Sends level-ups paid with heroes or with an item, and works out beforehand what an item would
 * bring. For a cost in food the caller asks OfferFoodExchange first: on true it sends its own
 * request, and on false it must not, because the window's callback sends the exchange through
 * HomeModel.
 */
#include "heroes/model/hero_growth_requests.h"

#include "battle/model/battle_utils.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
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
  // The braces make a list holding the id; parentheses would make that many zeros.
  std::vector<int64_t> params{target.ID};
  for (const HeroPtr& material : materials) params.push_back(material->ID);
  return params;
}

// With 500 food needed and 420 owned, the lack is 80: gems are priced on the 80, while the window
// also gets the full 500. When nothing is lacking, `on_send` is not run.
bool OfferFoodExchange(int64_t food, int func, std::vector<int64_t> params, Action on_send) {
  const PlayerModel& player = PlayerModel::Instance();
  const int64_t lack = food - player.Food();
  if (lack <= 0) return true;
  // The callback keeps its own copies because it runs after this function has returned. Whatever
  // `on_send` refers to must still exist then.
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

LevelUpByItem PreviewLevelUpByItem(const HeroData& hero, int item_levels) {
  const msg::DHero& record = *hero.Dhero;
  // Without a cap row the current level is the cap, so the gain is 0.
  const int cap = HeroLevelCap(*hero.ConfHero, record.getRank()).value_or(hero.HeroLevel);
  LevelUpByItem preview;
  // At level 38 with cap 40, an item of 5 levels ends at 40 with a gain of 2.
  if (int64_t{hero.HeroLevel} + item_levels < cap) {
    preview.targetLevel = hero.HeroLevel + item_levels;
    preview.gain = item_levels;
  } else {
    preview.targetLevel = cap;
    preview.gain = cap - hero.HeroLevel;
  }
  const ConfHero& row = *hero.ConfHero;
  const int rank = record.getRank();
  const int breaks = record.getBreakCount();
  const int break_level = record.getBreakHeroLevel();
  // Computed for the target level, as the hero's own stats belong to its present one. Talents and
  // grade are then applied as for the stored stats, so the two can be compared.
  const HeroStats base{
      .attack = BattleUtils::getBaseAtk(row, rank, preview.targetLevel, breaks, break_level),
      .defence = BattleUtils::getBaseDef(row, rank, preview.targetLevel, breaks, break_level),
      .hp = BattleUtils::getBaseHp(row, rank, preview.targetLevel, breaks, break_level),
  };
  preview.stats = hero.InitTalentPro(record.getGrade(), hero.Talents(), base);
  return preview;
}

void SendUpgradeWithItem(int hero_id, int item_sn) {
  msg::CSHeroUpgrade request;
  request.setTargetId(hero_id);
  request.setType(kLevelUpPaidWithItem);
  request.setItemSn(item_sn);
  Net::Send(request, true);
}
