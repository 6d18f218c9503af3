/*
 * Works out small values for the shop, the device and battles from the player's models, the
 * configuration tables, the platform's services and the clock. The functions keep no state here,
 * so each call reads its sources afresh. Each one first gives the hot-fix hook its own arguments
 * in their declared order, so a changed signature needs the same change there. Time and power are
 * added up in 64 bits and narrowed only at the end.
 */
#include "common/common_util.h"

#include <limits>
#include <random>

#include "artifacts/model/artifact_data.h"
#include "config/config_extend.h"
#include "config/global_constants.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_language_mapping.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "engine/http/http_types.h"
#include "engine/storage/preferences.h"
#include "engine/system/app_folders.h"
#include "heroes/model/hero_data.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/battle.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_data.h"
#include "util/time_helper.h"

namespace {

constexpr char kVoucherAppId[] = "10002";
// The highest troop sn that adds nothing to a team's power: 5 is left out, 6 counts.
constexpr int kLastBasicTroop = 5;

// Both bounds are included, so 1000 to 9999 gives four digits every time. The generator is new on
// each call, so the same seed and bounds repeat the same number.
int Draw(unsigned seed, int lowest, int highest) {
  std::mt19937 generator(seed);
  return std::uniform_int_distribution(lowest, highest)(generator);
}

}  // namespace

int CommonUtil::CreateRandSeed() {
  HOTFIX_RETURN(nullptr);
  return Random::Range(0, std::numeric_limits<int>::max());
}

// At 14:07:09 the clock part ends in 140709, then come 7 and 9, then a draw such as 4821 and one
// such as 57. The unpadded repeats make the length vary from 20 to 22 characters.
std::string CommonUtil::CreateOrderNo() {
  HOTFIX_RETURN(nullptr);
  const DateTime now = DateTime::Now();
  // Unsigned, so that a seed of 0 wraps to the largest value in `seed - 1` below. The second draw
  // uses that other seed because Draw starts a new generator each time.
  const auto seed = static_cast<unsigned>(CreateRandSeed());
  // The minute and the second appear a second time, unpadded.
  return Format("{0:D2}{1}{2}{3}{4}{5}", now.Year() % 100, now.ToString("MMddHHmmss"), now.Minute(),
                now.Second(), Draw(seed, 1000, 9999), Draw(seed - 1, 10, 98));
}

std::string CommonUtil::GetVoucherUrl() {
  HOTFIX_RETURN(nullptr);
  const PlayerModel& player = PlayerModel::Instance();
  // The role id and the language are free text, so they are encoded to keep characters such as &
  // from splitting the query. The language is "en" until one is stored.
  return Format("{0}?accountId={1}&appId={2}&roleId={3}&serverId={4}&userLevel={5}&language={6}",
                GlobalConstants::GetVoucherUrl(), player.ID(), kVoucherAppId,
                UrlEncode(player.PlayerShrotId()), GlobalConstants::ZoneId, player.Level(),
                UrlEncode(Service<Preferences>().GetString("CurLan", "en")));
}

// Below the daily limit the wait runs from the last video, otherwise to the end of the day. The
// model's times are in milliseconds, the interval and the result in seconds: a video at 1000000
// with an interval of 300 ends at 1300, so at 1200 the answer is 100 and at 1400 it is -100.
int CommonUtil::GetRewardVideoEndTime() {
  HOTFIX_RETURN(nullptr);
  const PlayerModel& player = PlayerModel::Instance();
  const int64_t end = player.rewardVideoNumDay() < player.rewardVideoDailyLimit()
                          ? player.lastVideoAdverTime() / 1000 + player.rewardVideoIntervalTime()
                          : TimeHelper::GetCurDay24() / 1000;
  return SaturateCast<int>(end - PlayerInfoModel::Instance().CurrentTimestamp());
}

std::string CommonUtil::GetLanguageFromSDK() {
  HOTFIX_RETURN(nullptr);
  const auto row = ConfLanguageMapping::Get(SDKManager::Instance().GetLanguage());
  return row ? row->serverId : "en";
}

// Without a notch the platform's text is not read at all. Otherwise "44&34" gives {44, 34}; parts
// after the second are ignored, and a missing second part throws like an unreadable one.
Vec2 CommonUtil::GetSafeAreaValue() {
  HOTFIX_RETURN(nullptr);
  if (!SDKManager::Instance().IsDriftScreen()) return {0, 0};
  const std::string text = SDKManager::Instance().SafeArea();
  const std::vector<std::string_view> parts = Split(text, '&');
  const std::optional<float> first = ParseNumber<float>(parts.front());
  const std::optional<float> second =
      parts.size() > 1 ? ParseNumber<float>(parts[1]) : std::nullopt;
  if (!first || !second) throw std::invalid_argument(Format("\"{0}\" is no safe area", text));
  return {*first, *second};
}

std::string CommonUtil::GettOSStreamingAssetsPath() {
  HOTFIX_RETURN(nullptr);
  return Service<AppFolders>().Content();
}

std::string CommonUtil::GettOSPersistentDataPath() {
  HOTFIX_RETURN(nullptr);
  return Service<AppFolders>().Data();
}

// The folder that holds the one from GettOSStreamingAssetsPath.
std::string CommonUtil::GetOSDataPath() {
  HOTFIX_RETURN(nullptr);
  return Service<AppFolders>().Content().parent_path();
}

// Rebuilds each hero from the match data, since the message holds levels and grades but the power
// comes from the model. A hero of 1000 with troop 7 of 200 and an artifact of 50 adds 1250; with
// troop 5 it adds 1050. Each entry must have its hero set, and an empty list gives 0.
int CommonUtil::GetTeamPowerByHeros(const std::vector<msg::DMatchHero>& heroes) {
  HOTFIX_RETURN(nullptr, heroes);
  int64_t power = 0;
  for (const msg::DMatchHero& each : heroes) {
    HeroData hero;
    hero.InitData(*each.getHero(), each.getTroopSn(), each.getTroopLevel(), each.getTroopGrade(),
                  each.getEquipmentSn(), each.getEquipmentLevel(), each.getEquipmentRank());
    power += hero.FightNum;
    if (hero.carryTroop && each.getTroopSn() > kLastBasicTroop) power += hero.carryTroop->TeamPower;
    if (hero.carryArtifact) power += hero.carryArtifact->Power();
  }
  return SaturateCast<int>(power);
}

float CommonUtil::GetDropAniTime(int star) {
  HOTFIX_RETURN(nullptr, star);
  // Other star counts have no constant of their own and take no time. A missing row for 3 to 5
  // gives half a second instead.
  if (star < 3 || star > 5) return 0;
  const auto row = ConfConstants::Get(Format("DROP_ITEM_TIME_{0}_STAR", star));
  return row ? ConfigExtend::GetFloat(row) : 0.5F;
}

int CommonUtil::GetItemStarSound(int star) {
  HOTFIX_RETURN(nullptr, star);
  enum { kThreeStars = 2014, kFourStars = 2015, kOther = 2016 };
  return star == 3 ? kThreeStars : star == 4 ? kFourStars : kOther;
}

int CommonUtil::GetMaxBTEnergy() {
  HOTFIX_RETURN(nullptr);
  const auto row = ConfConstants::Get("TOWER_ENERGY_MAX_NUM");
  return row ? ConfigExtend::GetInteger(row) : 10;
}

// Only four and five stars have a limit in the constants; the rest get 0 before a key is built.
int CommonUtil::GetMaxEvolve(int star) {
  HOTFIX_RETURN(nullptr, star);
  if (star != 4 && star != 5) return 0;
  return ConfigExtend::GetInteger(Format("HERO_EVOLVE_MAX_NUM_{0}", star));
}

Ptr<const ConfHeroEvolve> CommonUtil::GetConfHeroEvolve(int relation, int star, int grade) {
  HOTFIX_RETURN(nullptr, relation, star, grade);
  // The lookup takes the star first, then the relation. All three are ints, so the compiler would
  // not notice a swap.
  return HeroEvolveRowByKey(star, relation, grade);
}

// Rows are made 300 before the view but recycled only at 400, so a row near the edge is not made
// and dropped over and over. Keep `create_after` below 400 for the same gap at the end.
VirtualList::Settings CommonUtil::GetSuperListViewInitParam(float create_after) {
  HOTFIX_RETURN(nullptr, create_after);
  return {.recycle_before = 400,
          .create_before = 300,
          .recycle_after = 400,
          .create_after = create_after};
}

int CommonUtil::GetMaxBTNewEnergy() {
  HOTFIX_RETURN(nullptr);
  return GetMaxBTEnergy();
}
