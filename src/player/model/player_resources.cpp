// The player's resources and energies: amounts, limits and the gem price of what is missing.
#include <cmath>
#include <limits>

#include "config/config_extend.h"
#include "config/tables/conf_food_price.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_iron_price.h"
#include "core/event_helper.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

// Adds a configured base to the storage of two building types. A base that does not parse counts
// as 0, so the buildings alone still give a limit.
int64_t Capacity(std::string_view initial_key, eBuildingType basic, eBuildingType advanced) {
  const HomeModel& home = HomeModel::Instance();
  return ParseNumber<int64_t>(ConfigExtend::GetString(initial_key)).value_or(0) +
         home.StorageOf(basic) + home.StorageOf(advanced);
}

// Keeps the table's row order; GetLackTokForGem needs it to ascend by value.
template <class Table>
std::vector<PlayerModel::DiamondPair> PriceList() {
  std::vector<PlayerModel::DiamondPair> prices;
  for (const auto& row : Table::array()) prices.push_back({row.resource, row.diamond});
  return prices;
}

}  // namespace

// Each type needs a branch both here and in Amount. The change is announced even for Chests, which
// has no field here, and for an unknown type, which is logged and stored nowhere.
void PlayerModel::UpDateTokNum(std::string_view type, int64_t num) {
  HOTFIX(this, type, num);
  // Experience and energies are int fields, so a larger number is capped instead of wrapping. The
  // resources keep all 64 bits.
  const int small = SaturateCast<int>(num);
  if (type == TokenType::Gem)
    gem_ = num;
  else if (type == TokenType::Food)
    food_ = num;
  else if (type == TokenType::Mineral)
    mineral_ = num;
  else if (type == TokenType::Recruit)
    people_num_ = num;
  else if (type == TokenType::Ore)
    ore_ = num;
  else if (type == TokenType::Exp)
    exp_ = small;
  else if (type == TokenType::PveEnergy)
    pve_energy_ = small;
  else if (type == TokenType::RaidEnergy)
    raid_energy_ = small;
  else if (type == TokenType::BossEnergy)
    boss_energy_ = small;
  else if (type == TokenType::BT)
    bt_energy_ = small;
  else if (type == TokenType::BTNew)
    bt_new_energy_ = small;
  else if (type != TokenType::Chests)
    LogUtil::LogErrorFormat("代币类型:{0},没有相应的设置数量", type);
  OnTokenChange.Emit();
  Notify(ApplicationCMD::REFRESH_TOKEN);
}

// The 64-bit source behind GetTokForString and GetTokText. With 3000000000 food the first gives
// 2147483647, while the second formats the full amount.
int64_t PlayerModel::Amount(std::string_view token) const {
  HOTFIX_RETURN(this, token);
  if (token == TokenType::Gem) return gem_;
  if (token == TokenType::Food) return food_;
  if (token == TokenType::Mineral) return mineral_;
  if (token == TokenType::Recruit) return people_num_;
  if (token == TokenType::Ore) return ore_;
  if (token == TokenType::Exp) return exp_;
  if (token == TokenType::PveEnergy) return pve_energy_;
  if (token == TokenType::RaidEnergy) return raid_energy_;
  if (token == TokenType::BossEnergy) return boss_energy_;
  if (token == TokenType::BT) return bt_energy_;
  if (token == TokenType::BTNew) return bt_new_energy_;
  if (token != TokenType::Chests) LogUtil::LogErrorFormat("代币类型:{0},没有写相应的返回!!", token);
  return 0;
}

int PlayerModel::GetTokForString(std::string_view model) const {
  HOTFIX_RETURN(this, model);
  return SaturateCast<int>(Amount(model));
}

int PlayerModel::GetTokForInt(int resource_sn) const {
  HOTFIX_RETURN(this, resource_sn);
  return GetTokForString(ConfGameResource::Get(resource_sn)->resType);
}

std::string PlayerModel::GetTokText(std::string_view model) const {
  HOTFIX_RETURN(this, model);
  return NumHelper::ToNumberString(Amount(model));
}

// Food and mineral limits are added up from the buildings, energy limits come from fields, and ore
// has no cap. A type without a branch gives 0 and is not logged.
int PlayerModel::GetTokMax(std::string_view model) const {
  HOTFIX_RETURN(this, model);
  if (model == TokenType::Food) return SaturateCast<int>(Max_Food());
  if (model == TokenType::Mineral) return SaturateCast<int>(Max_Mineral());
  if (model == TokenType::Ore) return std::numeric_limits<int>::max();
  if (model == TokenType::PveEnergy) return max_pve_energy_;
  if (model == TokenType::RaidEnergy) return max_raid_energy_;
  if (model == TokenType::BossEnergy) return max_boss_energy_;
  return 0;
}

int64_t PlayerModel::Max_Food() const {
  HOTFIX_RETURN(this);
  return Capacity("INIT_FOOD_LIMIT", eBuildingType::FoodStorage,
                  eBuildingType::AdvancedFoodStorage);
}

int64_t PlayerModel::Max_Mineral() const {
  HOTFIX_RETURN(this);
  return Capacity("INIT_IRON_LIMIT", eBuildingType::IronStorage,
                  eBuildingType::AdvancedIronStorage);
}

int64_t PlayerModel::Max_PeopleNum() const {
  HOTFIX_RETURN(this);
  return Capacity("INIT_PEOPLE_LIMIT", eBuildingType::House, eBuildingType::AdvancedHouse);
}

void PlayerModel::InitDiamondPairs() {
  HOTFIX(this);
  TableFood = PriceList<ConfFoodPrice>();
  TableIron = PriceList<ConfIronPrice>();
}

// Prices run in straight lines between the list's points. With 100 units for 5 gems and 1000 for
// 40, 60 units cost the full first price of 5, and 550 cost 450 * 35 / 900 + 5 = 22.5, rounded up
// to 23. Nothing missing or an empty list costs 0.
int PlayerModel::GetLackTokForGem(int64_t amount, const std::vector<DiamondPair>& prizes) {
  HOTFIX_RETURN(nullptr, amount, prizes);
  if (amount < 1 || prizes.empty()) return 0;
  if (amount <= prizes.front().value) return prizes.front().diamond;

  // Past the last point, whole lots of it are bought and the rest is priced anew. With the same
  // two points, 2300 units are 2 lots for 80 plus 300 units for 13, so 93 gems. The rest is
  // smaller than the last value, so the recursion goes only one level deep.
  if (const DiamondPair& last = prizes.back(); amount > last.value) {
    if (last.value < 1) return -1;
    const int64_t lots = amount / last.value;
    return SaturateCast<int>(static_cast<double>(lots) * last.diamond +
                             GetLackTokForGem(amount % last.value, prizes));
  }
  for (size_t i = 1; i < prizes.size(); ++i) {
    const DiamondPair& below = prizes[i - 1];
    const DiamondPair& above = prizes[i];
    if (amount < below.value || amount > above.value) continue;
    const double rise = static_cast<double>(above.diamond) - below.diamond;
    const double run = static_cast<double>(above.value) - below.value;
    return SaturateCast<int>(
        std::ceil(static_cast<double>(amount - below.value) * rise / run + below.diamond));
  }
  return -1;
}

void PlayerModel::AddPveEnergy(int num) {
  HOTFIX(this, num);
  // Checked before AddEnergy, whose clamp would hide the shortfall: 3 energy and a num of -5 are
  // reported here and then end at 0. The sum is widened so that it cannot overflow.
  if (int64_t{pve_energy_} + num < 0) EventHelper::DoException("PveEnergy值减成负了");
  AddEnergy(pve_energy_, num);
}

void PlayerModel::AddEnergy(int& energy, int num) {
  HOTFIX(this, energy, num);
  energy = std::max(SaturateCast<int>(int64_t{energy} + num), 0);
  OnTokenChange.Emit();
}

void PlayerModel::RefreshPveEnergyMax() {
  HOTFIX(this);
  // Reads the row of level_, so the level has to be set first. The leading `::` picks the table
  // type over the member function of the same name.
  max_pve_energy_ = ::ConfHuman::Get(level_)->pveEnergy;
  OnTokenChange.Emit();
}
