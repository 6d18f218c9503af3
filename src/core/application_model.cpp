/*
 * Keeps the switches and A/B parameters it is given and answers the game's questions from them.
 * SetSwitch reduces a version rule to "0" or "1" as it arrives, so later reads are plain text
 * comparisons through Read, where an unknown key counts as "0". A/B parameters are read as flags
 * through AbFlag, and callers choose what a missing one means. SetAbTest also stores two derived
 * answers, which do not follow later changes in the player's level or age by themselves.
 */
#include "core/application_model.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "config/global_constants.h"
#include "config/tables/conf_constants.h"
#include "core/log_util.h"
#include "core/player_facts.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"

namespace {

constexpr std::string_view kDefaultAdUnitId = "5a3d0c1e7b9f2468";
constexpr int kDefaultStrongholdLevelLimit = 24;
constexpr int kDefaultNoAdSeconds = 72 * 3600;
constexpr int kDefaultNoAdLevel = 10;

bool IsVersionRule(std::string_view key) { return key.ends_with(SwitchConstants::SPECIAL_CONTROL); }

bool ListsThisVersion(std::string_view versions, char separator) {
  // Whole items are compared, so 1.2 in the list does not match a client at 1.2.1.
  return std::ranges::count(Split(versions, separator), GlobalConstants::Instance().ClientVersion);
}

// A number is turned into its JSON text, so {"p":1} and {"p":"1"} read the same. A missing or null
// member gives an empty text, which ParseNewSwitch takes as no restriction.
std::string MemberText(const nlohmann::json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || member->is_null()) return {};
  if (member->is_structured()) throw std::invalid_argument("\"p\" and \"v\" must be plain values");
  return member->is_string() ? member->get<std::string>() : member->dump();
}

// A missing constant falls back silently; one that is not an integer also logs an error.
int ConstantOr(std::string_view key, int fallback) {
  const auto row = ConfConstants::Get(key);
  if (!row) return fallback;
  const auto value = ParseNumber<int>(row->value);
  if (!value) LogError("the constant {} is not an integer: \"{}\"", key, row->value);
  return value.value_or(fallback);
}

}  // namespace

void ApplicationModel::SetSwitch(const std::vector<GameSwitch>& switches) {
  for (const auto& [key, value] : switches) {
    try {
      // A malformed rule throws before the map is touched, so the key keeps its earlier value and
      // the loop goes on with the next switch.
      switches_.insert_or_assign(key, IsVersionRule(key) ? ParseNewSwitch(value) : value);
    } catch (const std::exception& error) {
      LogError("the switch {} has a bad value: {}", key, error.what());
    }
  }
}

bool ApplicationModel::GetNewSpecialSwitch(std::string_view key) const {
  return IsVersionRule(key) && IsOn(key);
}

std::string ApplicationModel::ParseNewSwitch(std::string_view value) {
  if (value.empty()) return "0";
  const auto rules = nlohmann::json::parse(value);
  if (!rules.is_array()) throw std::invalid_argument("a version rule must be an array");
  for (const auto& rule : rules) {
    if (!rule.is_object()) throw std::invalid_argument("a version rule must hold objects");
    const std::string platform = MemberText(rule, "p");
    const std::string versions = MemberText(rule, "v");
    // Rules are alternatives and the first match decides. For a client at 1.2.1, {"p":"2"} is
    // skipped, {"p":"1","v":"1.2.0,1.2.1"} gives "1", and so does {"p":"1"} alone, whatever the
    // version.
    if (!platform.empty() && platform != "1") continue;
    if (versions.empty() || ListsThisVersion(versions, ',')) return "1";
  }
  return "0";
}

void ApplicationModel::SetAbTest(const std::vector<AbTest>& tests) {
  for (const auto& [key, params] : tests) {
    ab_tests_[key] = params;
    for (size_t i = 0; i < params.size(); ++i) {
      LogUtil::LogFormat("#abTestParam#  key = {0},value = [index = {1},param = {2}]", key, i,
                         params[i]);
    }
  }
  // Both answers read ab_tests_, so they come after the loop. Without a "newbieQuest" parameter,
  // the quest flag goes from its initial true to false here.
  isAdAbTestSeeAd = isCanSeeAd();
  newbie_quest_can_show_ = IsNewbieQuestOpen();
}

Ptr<const std::vector<std::string>> ApplicationModel::GetAbTestParam(std::string_view key) const {
  const auto found = ab_tests_.find(key);
  return found == ab_tests_.end() ? nullptr : &found->second;
}

std::string ApplicationModel::GetMopubId(int ad_type) const {
  const auto found = mopubDict.find(ad_type);
  return found == mopubDict.end() ? std::string(kDefaultAdUnitId) : found->second;
}

bool ApplicationModel::HeroBreakThrough34Switch() const {
  return IsOff(Keys::HERO_BREAKTHROUGH34) && HeroBreakThroughSwitch();
}

bool ApplicationModel::HeroEvolutionEffectSwitch() const {
  return IsOn(Keys::HERO_EVOLUTION_EFFECT) || !HeroEvolutionSwitch();
}

bool ApplicationModel::WorldEnterEffectSwitch() const {
  return AbFlag("worldEffect").value_or(IsOff(Keys::WORLD_ENTER_EFFECT_SPECIAL_CONTROL));
}

bool ApplicationModel::OpenNewbieQuest() const {
  return OpenNewbieQuest_AB() && IsOn(Keys::BEGINNER_QUEST_OPEN);
}

bool ApplicationModel::IsNewbieQuestOpen() const { return AbFlag("newbieQuest").value_or(false); }

bool ApplicationModel::IsMaxEvenrgyDisable() const {
  return AbFlag("energyNewLogic").value_or(false);
}

bool ApplicationModel::CloseMaxPveEnergy() const {
  return IsOn(Keys::MAX_PVEENERGY_CLOSE_SWITCH) && IsMaxEvenrgyDisable();
}

int ApplicationModel::StrongholdLevelLimit() const {
  // "30" gives 30; an unsent switch, "-5" or a text that is no number gives the default of 24.
  const int limit = ParseNumber<int>(Read(Keys::STRONGHOLD_LEVEL_LIMIT)).value_or(0);
  return limit > 0 ? limit : kDefaultStrongholdLevelLimit;
}

bool ApplicationModel::AdSwitch() const {
  return ListsThisVersion(Read(Keys::AD_FUNC_CLOSE_VERSION), ';');
}

bool ApplicationModel::isCanSeeAd() const {
  if (!AbFlag("newNoAd").value_or(false)) return true;
  // 64 bits wide, since the product with 1000 would overflow a 32-bit int from 2147484 seconds on,
  // about 25 days. The default of 259200 seconds gives 259200000 ms.
  const int64_t wait = ConstantOr("NEW_PLAYER_NO_AD_NEED_TIME", kDefaultNoAdSeconds);
  const int level = ConstantOr("NEW_PLAYER_NO_AD_NEED_LEVEL", kDefaultNoAdLevel);
  const PlayerFacts& player = PlayerFacts::Instance();
  // Either condition is enough: with the defaults, level 10 on the first day, or level 1 once the
  // player was created more than 72 hours ago.
  return player.level() >= level || player.create_time() < Clock::UnixMillis() - wait * 1000;
}

// The view points into switches_, so it must not be kept across a SetSwitch, which may replace the
// text.
std::string_view ApplicationModel::Read(std::string_view key) const {
  const auto found = switches_.find(key);
  return found == switches_.end() ? std::string_view("0") : found->second;
}

std::optional<bool> ApplicationModel::AbFlag(std::string_view key) const {
  const auto params = GetAbTestParam(key);
  // Returning nothing lets each caller pick its own default: isCanSeeAd takes false, while
  // WorldEnterEffectSwitch asks its switch.
  if (!params || params->empty()) return std::nullopt;
  const std::string flag = ToLower(Trim(params->front()));
  if (flag == "true" || flag == "false") return flag == "true";
  LogError("the A/B parameter {} is not a flag: \"{}\"", key, params->front());
  return std::nullopt;
}
