// How the player record of a login reply becomes the client's state.
#include <algorithm>

#include "battle/model/edit_team_new_model.h"
#include "config/config_extend.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/tables/conf_human.h"
#include "core/log_collector.h"
#include "core/log_util.h"
#include "engine/storage/preferences.h"
#include "guide/model/guide_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "util/time_helper.h"

namespace {

// Some of these setters do more than assign: an image id of 0 becomes the default head, the name
// loses its font size tags, and the short id goes into the device's preferences.
void CopyIdentity(const msg::DHuman& human, PlayerModel& player) {
  player.SetUserID(human.getId());
  player.SetPlayerShrotId(human.getShrotId());
  player.SetUserName(human.getName());
  player.SetUserImage(human.getImageId());
  player.SetFreeCnTimes(human.getFreeCnTimes());
  player.SetIsNewUser(human.getIsNewUser());
  player.SetLocaleLanguage(human.getLocale());
  player.SetCreateTime(human.getTimeCreate());
  player.SetLastLoginDate(human.getLastLoginDate());
  player.SetLastLogoutDate(human.getLastLogoutDate());
}

void CopyStanding(const msg::DHuman& human, PlayerModel& player) {
  player.SetLevel(human.getLevel());
  player.SetExp(human.getExp());
  player.SetMedal(human.getMedal());
  player.SetHeroBagAmount(human.getBuyHeroBagAmount());
  player.SetVipExpireTime(human.getVipExpireTime());
  // Arrives in milliseconds; the setter keeps whole seconds.
  player.SetLastVipRewardTime(human.getLastVipRewardTime());
  player.SetVipSn(human.getVipSn());
  player.SetTotalCost(human.getTotalPay());
}

void CopyResources(const msg::DHuman& human, PlayerModel& player) {
  player.SetGem(human.getDiamond());
  player.SetFood(human.getFood());
  player.SetMineral(human.getIron());
  player.SetRecruitNum(human.getRecruit());
  player.SetOreNum(human.getOre());
  player.SetVoucherCount(human.getVoucher());
  player.InitDiamondPairs();
}

// The maxima set here come from the tables, not from the reply, which brings only amounts and
// times. The BT and BTNew energies are given no maximum here. A negative recovery time is stored
// as 0.
void CopyEnergies(const msg::DHuman& human, PlayerModel& player) {
  player.SetPveEnergy(human.getPveEnergy());
  // The row is dereferenced without a check. That relies on InitFromLoginData having refused a
  // level without a row, and on CopyStanding having set the level before this runs.
  player.SetMaxPveEnergy(player.ConfHuman()->pveEnergy);
  player.SetLastPveEnergyTime(human.getAddPveEnergyTime());
  player.SetRaidEnergy(human.getRaidEnergy());
  player.SetMaxRaidEnergy(ConfigExtend::GetInteger("INIT_TOKEN_PVP_PRE"));
  player.SetLastRaidEnergyTime(human.getAddRaidEnergyTime());
  player.SetBossEnergy(human.getBossEnergy());
  player.SetMaxBossEnergy(ConfigExtend::GetInteger("INIT_TOKEN_ALLIANCE_BOSS_PRE"));
  player.SetLastBossEnergyTime(human.getAddBossEnergyTime());
  player.SetBTEnergy(human.getBabelEnergy());
  player.SetLastBTEnergyTime(human.getAddBabelEnergyTime());
  player.SetBTNewEnergy(human.getNewBabelEnergy());
  player.SetLastBTNewEnergyTime(human.getAddNewBabelEnergyTime());
}

// These take effect at once: the language is saved on the device and announced, and a music
// setting that is on starts the home music.
void CopySettings(const msg::DSettingInfo& settings, PlayerModel& player) {
  player.SetLanguageSetting(settings.getLang());
  player.SetMusicSetting(settings.getMusic());
  player.SetSoundSetting(settings.getSound());
  player.SetPushSetting(settings.getPush());
  player.SetColorBlindness(settings.getColormode());
}

void SetUpDiagnostics(const std::string& short_id) {
  SDKManager::Instance().SetCrashReporterUser(short_id);
  const std::vector<std::string>& ids = GlobalConstants::Instance().DebugLogPlayers;
  // The id must match an entry exactly, as text. For everyone else the log level stays as it was.
  if (std::ranges::find(ids, short_id) == ids.end()) return;
  LogUtil::SetAllowedLevel(LogLevel::Debug);
  Log::SetShowLog(true);
}

// Brings both dates to UTC, so that the days compared below do not depend on the device's time
// zone.
DateTime UtcOf(int64_t milliseconds) {
  return TimeHelper::JavaLongTimeToDateTime(milliseconds).ToUniversalTime();
}

}  // namespace

bool PlayerInfoModel::InitFromLoginData(const msg::DHuman& human) {
  HOTFIX_RETURN(this, human);
  // As when the server's level cap has been raised before this version's tables.
  if (!ConfHuman::Get(human.getLevel())) {
    // The test stands ahead of every setter, which is what lets a false result mean that nothing
    // was changed.
    LogUtil::LogErrorFormat("player level {0} has no row", human.getLevel());
    return false;
  }
  // First, because the VIP reminders go by the server's time.
  LoadServerTime(human.getLastLoginDate());

  PlayerModel& player = Pd();
  CopyIdentity(human, player);
  CopyStanding(human, player);
  CopyResources(human, player);
  CopyEnergies(human, player);
  // A reply without settings leaves the model's present ones in force.
  if (const auto settings = human.getSettings()) CopySettings(*settings, player);

  PlayerAvatarModel::Instance().SetAvatarInfo(human.getAvatarInfo());
  EditTeamNewModel::Instance().SetDefendTeamId(human.getDefendTeamId());
  GuideManager::Instance().HandleClientSet(human.getClientSet());

  // Needs CopyIdentity to have run, because PlayerShrotId reads back the id which that step saved
  // in the preferences.
  if (!GameConfigManager::Instance().HideSDKLogin) SetUpDiagnostics(player.PlayerShrotId());
  // Also relies on CopyIdentity, for the login and logout dates.
  InitChatAstrictData();
  return true;
}

void PlayerInfoModel::InitChatAstrictData() {
  HOTFIX(this);
  const PlayerModel& player = Pd();
  const DateTime login = UtcOf(player.LastLoginDate());
  Preferences& preferences = Service<Preferences>();
  // Compares calendar days, not elapsed time. A logout at 23:59 UTC and a login at 00:01 restart
  // the count after two minutes, while 00:01 and 23:59 of one day keep it. The Uid in the key
  // gives each account on the device its own count.
  if (login.Date() != UtcOf(player.LastLogoutDate()).Date()) {
    preferences.SetInt(player.Uid() + "ChatAstrictCount", 0);
  }
  // In a form that DateTime::Parse reads back.
  preferences.SetString(player.Uid() + "ChatAstrictTime", login.ToString("yyyy-MM-dd HH:mm:ss"));
}
