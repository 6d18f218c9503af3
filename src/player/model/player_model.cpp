/*
 * Holds the rules behind the player record's setters and getters. Values are put into their stored
 * form on the way in, with defaults for missing ones, and some setters pass the change on to
 * sound, language or preferences. Login runs many of these setters in a row, so their side effects
 * happen then as well as when a setting is changed later.
 */
#include "player/model/player_model.h"

#include "config/tables/conf_game_language.h"
#include "config/tables/conf_head_photo.h"
#include "core/client_data.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/sound_manager.h"
#include "engine/storage/preferences.h"
#include "net/net.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"
#include "util/text_util.h"

namespace {

constexpr char kShortIdKey[] = "PlayerShrotId";
constexpr char kLanguageKey[] = "CurLan";
constexpr int kHomeMusic = 2001;
constexpr int kLastOfflineGuideLevel = 4;

using LanguageColumn = TableText ConfGameLanguage::*;

// Looks a value up in one column of the language table and returns the other column of the first
// row that matches. No match, or an empty cell in that row, gives the fallback.
std::string Translate(std::string_view value, LanguageColumn from, LanguageColumn to,
                      const char* fallback) {
  for (const ConfGameLanguage& row : ConfGameLanguage::array()) {
    if (row.*from == value) return (row.*to).empty() ? fallback : row.*to;
  }
  return fallback;
}

// The server counts an energy's recovery from this time; one before the epoch is taken as 0.
void StoreRecoveryStart(int64_t& start, int64_t value) { start = std::max<int64_t>(value, 0); }

}  // namespace

std::string PlayerModel::Name() const {
  HOTFIX_RETURN(this);
  return TextUtil::FilterFontSizeTag(name_, true);
}

void PlayerModel::SetUserName(std::string_view name) {
  HOTFIX(this, name);
  name_ = TextUtil::FilterFontSizeTag(name);
}

std::string PlayerModel::PlayerShrotId() const {
  HOTFIX_RETURN(this);
  // Read from the device's preferences at each call, so the id outlives the process.
  return Service<Preferences>().GetString(kShortIdKey);
}

void PlayerModel::SetPlayerShrotId(std::string_view id) {
  HOTFIX(this, id);
  Service<Preferences>().SetString(kShortIdKey, id);
}

void PlayerModel::SetUserImage(int sn) {
  HOTFIX(this, sn);
  image_id_ = sn == 0 ? kDefaultHead : sn;
}

std::string PlayerModel::HeadName() const {
  HOTFIX_RETURN(this);
  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(image_id_);
  // An image id without a row shows the default head. That row is dereferenced unchecked, so the
  // table must always contain kDefaultHead.
  return (row ? row : ConfHeadPhoto::Get(kDefaultHead))->image;
}

void PlayerModel::SetLanguageSetting(std::string_view server_id) {
  HOTFIX(this, server_id);
  language_setting_ = serverLanguage(server_id);
  // Saves the id translated back from the name, not the one received. An id without a row becomes
  // "English" first, and what is saved is that row's id, or "en" if there is none.
  Service<Preferences>().SetString(kLanguageKey, serverLanguageId(language_setting_));
  LanguageManager::Instance().SetLanguageType(server_id);
  // Sent last, when the model, the preferences and LanguageManager have all been given the new
  // language.
  Notify(ApplicationCMD::SETTING_LANGUAGE_CHANGE);
}

std::string PlayerModel::serverLanguage(std::string_view server_id) {
  HOTFIX_RETURN(nullptr, server_id);
  return Translate(server_id, &ConfGameLanguage::serverId, &ConfGameLanguage::sn, "English");
}

std::string PlayerModel::serverLanguageId(std::string_view name) {
  HOTFIX_RETURN(nullptr, name);
  return Translate(name, &ConfGameLanguage::sn, &ConfGameLanguage::serverId, "en");
}

void PlayerModel::SetMusicSetting(bool on) {
  HOTFIX(this, on);
  music_setting_ = on;
  ClientData::Instance().SetMusicMute(!on);
  // Follows the lifting of the mute. Switching music off only mutes it here; no track is stopped.
  if (on) SoundManager::Instance().PlayMusic(kHomeMusic);
}

void PlayerModel::SetSoundSetting(bool on) {
  HOTFIX(this, on);
  sound_setting_ = on;
  ClientData::Instance().SetSoundMute(!on);
}

void PlayerModel::SetFinishOfflineGuide(bool finished) {
  HOTFIX(this, finished);
  // Past level 4 the guide counts as finished whatever the caller says. The level is read at this
  // moment, so it has to be set before this call.
  finish_offline_guide_ = finished || level_ > kLastOfflineGuideLevel;
}

void PlayerModel::sendFaceBookBindGetAward() {
  HOTFIX(this);
  // Only sends the request; no resource changes here.
  Net::Send(msg::CSObtainFacebookReward(), true);
}

void PlayerModel::ClearSessionData() {
  HOTFIX(this);
  serviceUnReadMsgCount = 0;
  mShortCode.clear();
  // Back to -1, not 0, so that a cleared time differs from a time of 0.
  mShortCodeTime = -1;
  mShortToken.clear();
}

void PlayerModel::AddTokMax(std::string_view, int) {
  HOTFIX(this, nullptr, nullptr);
  OnTokenChange.Emit();
}

bool PlayerModel::IsFoodMax() const {
  HOTFIX_RETURN(this);
  // A stock above the cap is full as well: 120 of 100 gives true.
  return food_ >= Max_Food();
}

bool PlayerModel::IsMineralMax() const {
  HOTFIX_RETURN(this);
  return mineral_ >= Max_Mineral();
}

bool PlayerModel::IsPeopleMax() const {
  HOTFIX_RETURN(this);
  return people_num_ >= Max_PeopleNum();
}

// Stored in the unit received, unlike the VIP reward time below. A value of -1 becomes 0; positive
// ones pass unchanged. The other four recovery times follow the same rule.
void PlayerModel::SetLastPveEnergyTime(int64_t value) {
  HOTFIX(this, value);
  StoreRecoveryStart(last_pve_energy_time_, value);
}

void PlayerModel::SetLastRaidEnergyTime(int64_t value) {
  HOTFIX(this, value);
  StoreRecoveryStart(last_raid_energy_time_, value);
}

void PlayerModel::SetLastBossEnergyTime(int64_t value) {
  HOTFIX(this, value);
  StoreRecoveryStart(last_boss_energy_time_, value);
}

void PlayerModel::SetLastBTEnergyTime(int64_t value) {
  HOTFIX(this, value);
  StoreRecoveryStart(last_bt_energy_time_, value);
}

void PlayerModel::SetLastBTNewEnergyTime(int64_t value) {
  HOTFIX(this, value);
  StoreRecoveryStart(last_bt_new_energy_time_, value);
}

void PlayerModel::AddRaidEnergy(int num) {
  HOTFIX(this, num);
  AddEnergy(raid_energy_, num);
}

void PlayerModel::AddBossEnergy(int num) {
  HOTFIX(this, num);
  AddEnergy(boss_energy_, num);
}

// Natively the same as AddPveEnergy. Having its own slot lets the script layer treat recovered
// energy apart from other gains, and the call still passes through the ordinary method. The raid
// and boss versions work alike.
void PlayerModel::AddRecoverPveEnergy(int value) {
  HOTFIX(this, value);
  AddPveEnergy(value);
}

void PlayerModel::AddRecoverRaidEnergy(int value) {
  HOTFIX(this, value);
  AddRaidEnergy(value);
}

void PlayerModel::AddRecoverBossEnergy(int value) {
  HOTFIX(this, value);
  AddBossEnergy(value);
}

void PlayerModel::SetLastVipRewardTime(int64_t milliseconds) {
  HOTFIX(this, milliseconds);
  // Division drops the fraction: 1,999 ms is kept as 1 second. Code that compares this value must
  // use seconds too.
  last_vip_reward_time_ = milliseconds / 1000;
}
