// The record of the signed-in player. A login overwrites it and the server's pushes keep it
// current; nothing here is validated. Points in time are epoch milliseconds unless a comment says
// otherwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "engine/base/signal.h"
#include "player/model/token_type.h"

struct ConfHuman;

class PlayerModel final : public SimpleSingleton<PlayerModel> {
 public:
  // A point of a gem price list: `value` units cost `diamond` gems.
  struct DiamondPair {
    int value = 0;
    int diamond = 0;
  };

  // Stands in wherever a head picture has no row.
  static constexpr int kDefaultHead = 201;

  // ---- Identity

  int64_t ID() const { return id_; }
  void SetUserID(int64_t value) { id_ = value; }
  // Without size and style tags; a line break reads as a blank.
  std::string Name() const;
  void SetUserName(std::string_view name);
  // The short id that the player is shown. It is kept on the device, so it is known before login.
  std::string PlayerShrotId() const;
  void SetPlayerShrotId(std::string_view id);
  int ImageId() const { return image_id_; }
  void SetUserImage(int sn);
  // The sprite of the head picture.
  std::string HeadName() const;
  // Free renames left.
  int FreeCnTimes() const { return free_cn_times_; }
  void SetFreeCnTimes(int value) { free_cn_times_ = value; }
  bool IsNewUser() const { return is_new_user_; }
  void SetIsNewUser(bool value) { is_new_user_ = value; }
  const std::string& Country() const { return country_; }
  void SetCountry(std::string value) { country_ = std::move(value); }
  const std::string& LocaleLanguage() const { return locale_language_; }
  void SetLocaleLanguage(std::string value) { locale_language_ = std::move(value); }
  int64_t createTime() const { return create_time_; }
  void SetCreateTime(int64_t value) { create_time_ = value; }
  int64_t LastLoginDate() const { return last_login_date_; }
  void SetLastLoginDate(int64_t value) { last_login_date_ = value; }
  int64_t LastLogoutDate() const { return last_logout_date_; }
  void SetLastLogoutDate(int64_t value) { last_logout_date_ = value; }
  const std::string& inviteCode() const { return invite_code_; }
  void SetInviteCode(std::string value) { invite_code_ = std::move(value); }

  // ---- Resources and energies by TokenType name

  // Stores the amount and announces it.
  void UpDateTokNum(std::string_view type, int64_t num);
  // An amount or a limit beyond 32 bits reads as the largest int.
  int GetTokForString(std::string_view model) const;
  int GetTokForInt(int resource_sn) const;
  std::string GetTokText(std::string_view model) const;
  int GetTokMax(std::string_view model) const;
  // Limits follow from buildings and levels, so this only has the displays refreshed.
  void AddTokMax(std::string_view, int);

  // ---- Resources

  int64_t Gem() const { return gem_; }
  void SetGem(int64_t value) { gem_ = value; }
  int64_t Food() const { return food_; }
  void SetFood(int64_t value) { food_ = value; }
  int64_t Mineral() const { return mineral_; }
  void SetMineral(int64_t value) { mineral_ = value; }
  int64_t PeopleNum() const { return people_num_; }
  void SetRecruitNum(int64_t value) { people_num_ = value; }
  int64_t Ore() const { return ore_; }
  void SetOreNum(int64_t value) { ore_ = value; }

  // Each read adds up the storage buildings anew.
  int64_t Max_Food() const;
  int64_t Max_Mineral() const;
  int64_t Max_PeopleNum() const;
  bool IsFoodMax() const;
  bool IsMineralMax() const;
  bool IsPeopleMax() const;

  void InitDiamondPairs();
  // The gems that buy `amount` missing units by TableFood or TableIron; -1 if the list is unsorted.
  static int GetLackTokForGem(int64_t amount, const std::vector<DiamondPair>& prizes);

  // ---- Energies. The server does the recovering, and an amount may exceed its maximum

  int PveEnergy() const { return pve_energy_; }
  void SetPveEnergy(int value) { pve_energy_ = value; }
  int Max_PveEnergy() const { return max_pve_energy_; }
  void SetMaxPveEnergy(int value) { max_pve_energy_ = value; }
  int64_t Last_PveEnergy_Time() const { return last_pve_energy_time_; }
  void SetLastPveEnergyTime(int64_t value);

  int RaidEnergy() const { return raid_energy_; }
  void SetRaidEnergy(int value) { raid_energy_ = value; }
  int Max_RaidEnergy() const { return max_raid_energy_; }
  void SetMaxRaidEnergy(int value) { max_raid_energy_ = value; }
  int64_t Last_RaidEnergy_Time() const { return last_raid_energy_time_; }
  void SetLastRaidEnergyTime(int64_t value);

  int BossEnergy() const { return boss_energy_; }
  void SetBossEnergy(int value) { boss_energy_ = value; }
  int Max_BossEnergy() const { return max_boss_energy_; }
  void SetMaxBossEnergy(int value) { max_boss_energy_ = value; }
  int64_t Last_BossEnergy_Time() const { return last_boss_energy_time_; }
  void SetLastBossEnergyTime(int64_t value);

  int BTEnergy() const { return bt_energy_; }
  void SetBTEnergy(int value) { bt_energy_ = value; }
  int64_t Last_BTEnergy_Time() const { return last_bt_energy_time_; }
  void SetLastBTEnergyTime(int64_t value);
  int BTNewEnergy() const { return bt_new_energy_; }
  void SetBTNewEnergy(int value) { bt_new_energy_ = value; }
  int64_t Last_BTNewEnergy_Time() const { return last_bt_new_energy_time_; }
  void SetLastBTNewEnergyTime(int64_t value);

  // A negative number spends, down to 0 at most.
  void AddPveEnergy(int num);
  void AddRaidEnergy(int num);
  void AddBossEnergy(int num);
  void AddRecoverPveEnergy(int value);
  void AddRecoverRaidEnergy(int value);
  void AddRecoverBossEnergy(int value);
  void RefreshPveEnergyMax();

  // ---- Level

  int Level() const { return level_; }
  void SetLevel(int level);
  void LevelUp();
  // A level-up has arrived and is yet to be shown.
  bool IsLevelUp() const { return is_level_up_; }
  void SetIsLevelUp(bool value) { is_level_up_ = value; }
  Ptr<const ::ConfHuman> ConfHuman() const { return conf_human_; }
  void SetConfHuman(Ptr<const ::ConfHuman> row) { conf_human_ = row; }
  // Within the current level.
  int Exp() const { return exp_; }
  void SetExp(int value) { exp_ = value; }
  int MaxExp() const { return max_exp_; }
  void SetMaxExp(int value) { max_exp_ = value; }
  // What the next level will ask for; at the top, what this one does.
  int NextMaxExp() const;
  // The experience that it takes to reach a level from the first.
  static int GetTotalMaxExpByLv(int level);
  int MaxHeroBagNum() const { return max_hero_bag_num_; }
  int BuyHeroBagAmount() const { return buy_hero_bag_amount_; }
  void SetHeroBagAmount(int count);
  int MedalLevel() const { return medal_level_; }
  int MedalNum() const { return medal_num_; }
  void SetMedal(int num);

  // ---- VIP and payments. VIP times are set in milliseconds and read in seconds

  bool IsVip() const;
  int64_t VipExpireTime() const { return vip_expire_time_; }
  void SetVipExpireTime(int64_t milliseconds);
  int64_t LastVipRewardTime() const { return last_vip_reward_time_; }
  void SetLastVipRewardTime(int64_t milliseconds);
  int VipSn() const { return vip_sn_; }
  void SetVipSn(int value) { vip_sn_ = value; }
  int64_t totalCost() const { return total_cost_; }
  void SetTotalCost(int64_t value) { total_cost_ = value; }
  int64_t VoucherCount() const { return voucher_count_; }
  void SetVoucherCount(int64_t value) { voucher_count_ = value; }
  // Whether the vouchers cover a table's price. One that is no number is logged and never covered.
  bool IsUseVoucherPay(std::string_view voucher_price) const;
  // Vouchers are sold by the web shop instead of the store.
  bool IsTolvuGameShop() const { return is_tolvu_game_shop_; }
  void SetTolvuGameShop(bool value) { is_tolvu_game_shop_ = value; }

  // ---- Settings

  // Read as the language's name ("German"), set by its server id ("de").
  const std::string& LanguageSetting() const { return language_setting_; }
  void SetLanguageSetting(std::string_view server_id);
  static std::string serverLanguage(std::string_view server_id);
  static std::string serverLanguageId(std::string_view name);
  bool MusicSetting() const { return music_setting_; }
  void SetMusicSetting(bool on);
  bool SoundSetting() const { return sound_setting_; }
  void SetSoundSetting(bool on);
  bool PushSetting() const { return push_setting_; }
  void SetPushSetting(bool value) { push_setting_ = value; }
  bool ColorBlindnessSetting() const { return color_blindness_setting_; }
  void SetColorBlindness(bool value) { color_blindness_setting_ = value; }

  // ---- Accounts

  // What the platform's login gave.
  const std::string& SdkId() const { return sdk_id_; }
  void SetSdkId(std::string value) { sdk_id_ = std::move(value); }
  const std::string& token() const { return token_; }
  void SetToken(std::string value) { token_ = std::move(value); }
  const std::string& extInfo() const { return ext_info_; }
  void SetExtInfo(std::string value) { ext_info_ = std::move(value); }
  const std::string& channelAction() const { return channel_action_; }
  void SetChannelAction(std::string value) { channel_action_ = std::move(value); }
  const std::string& channelId() const { return channel_id_; }
  void SetChannelId(std::string value) { channel_id_ = std::move(value); }
  const std::string& appId() const { return app_id_; }
  void SetAppId(std::string value) { app_id_ = std::move(value); }
  const std::string& cpId() const { return cp_id_; }
  void SetCpId(std::string value) { cp_id_ = std::move(value); }
  const std::string& deviceId() const { return device_id_; }
  void SetDeviceId(std::string value) { device_id_ = std::move(value); }
  // What the lobby gave.
  const std::string& Uid() const { return uid_; }
  void SetUid(std::string value) { uid_ = std::move(value); }
  const std::string& lobbyToken() const { return lobby_token_; }
  void SetLobbyToken(std::string value) { lobby_token_ = std::move(value); }
  // The game server's, for resuming and for chat.
  const std::string& loginToken() const { return login_token_; }
  void SetLoginToken(std::string value) { login_token_ = std::move(value); }
  // Names of the bound accounts; empty when not bound.
  const std::string& FBName() const { return fb_name_; }
  void SetFBName(std::string value) { fb_name_ = std::move(value); }
  const std::string& GoogleName() const { return google_name_; }
  void SetGoogleName(std::string value) { google_name_ = std::move(value); }
  const std::string& GameCenterName() const { return game_center_name_; }
  void SetGameCenterName(std::string value) { game_center_name_ = std::move(value); }
  bool facebookReward() const { return facebook_reward_; }
  void SetFbReward(bool value) { facebook_reward_ = value; }
  void sendFaceBookBindGetAward();
  // Forgets the transfer code and the unread help-desk messages.
  void ClearSessionData();

  // ---- Records and counters

  int NormalMissionId() const { return normal_mission_id_; }
  void SetNormalMissionId(int value) { normal_mission_id_ = value; }
  int HardMissionId() const { return hard_mission_id_; }
  void SetHardMissionId(int value) { hard_mission_id_ = value; }
  int HighestTrophies() const { return highest_trophies_; }
  void SetHighestTrophies(int value) { highest_trophies_ = value; }
  int MostPowerfulHero() const { return most_powerful_hero_; }
  void SetMostPowerfulHero(int value) { most_powerful_hero_ = value; }
  int HighestCombo() const { return highest_combo_; }
  void SetHighestCombo(int value) { highest_combo_ = value; }
  int RaidWins() const { return raid_wins_; }
  void SetRaidWins(int value) { raid_wins_ = value; }
  int TitansDefeated() const { return titans_defeated_; }
  void SetTitansDefeated(int value) { titans_defeated_ = value; }
  int StrongestTitansDefeated() const { return strongest_titans_defeated_; }
  void SetStrongestTitansDefeated(int value) { strongest_titans_defeated_ = value; }
  int HighestTitanDamage() const { return highest_titan_damage_; }
  void SetHighestTitanDamage(int value) { highest_titan_damage_ = value; }
  int FinishingTitanStrikes() const { return finishing_titan_strikes_; }
  void SetFinishingTitanStrikes(int value) { finishing_titan_strikes_ = value; }
  int LongestRaidWinStreak() const { return longest_raid_win_streak_; }
  void SetLongestRaidWinStreak(int value) { longest_raid_win_streak_ = value; }
  int globalRank() const { return global_rank_; }
  void SetGlobalRank(int value) { global_rank_ = value; }
  int fiveStarNum() const { return five_star_num_; }
  void SetFiveStarNum(int value) { five_star_num_ = value; }
  int64_t lastTroopTransTime() const { return last_troop_trans_time_; }
  void SetLastTroopTransTime(int64_t value) { last_troop_trans_time_ = value; }
  int troopTransCount() const { return troop_trans_count_; }
  void SetTroopTransCount(int value) { troop_trans_count_ = value; }
  const std::vector<int>& GuideRecords() const { return guide_records_; }
  void SetGuideRecords(std::vector<int> steps) { guide_records_ = std::move(steps); }
  bool finishOfflineGuide() const { return finish_offline_guide_; }
  void SetFinishOfflineGuide(bool finished);

  // ---- Rewarded videos

  int64_t lastVideoAdverTime() const { return last_video_adver_time_; }
  void SetLastVideoAdTime(int64_t value) { last_video_adver_time_ = value; }
  int videoAdverBoxIndex() const { return video_adver_box_index_; }
  void SetVideoAdverBoxIndex(int value) { video_adver_box_index_ = value; }
  int videoAdverBoxDay() const { return video_adver_box_day_; }
  void SetVideoAdverBoxDay(int value) { video_adver_box_day_ = value; }
  int rewardVideoDailyLimit() const { return reward_video_daily_limit_; }
  void SetRewardVideoDailyLimit(int value) { reward_video_daily_limit_ = value; }
  int rewardVideoIntervalTime() const { return reward_video_interval_time_; }
  void SetRewardVideoIntervalTime(int value) { reward_video_interval_time_ = value; }
  int rewardVideoNumDay() const { return reward_video_num_day_; }
  void SetRewardVideoNumDay(int value) { reward_video_num_day_ = value; }

  Signal<> OnTokenChange;
  Signal<> OnLevelup;
  // For scripts; the record itself does not raise these.
  Signal<> OnFoodChange;
  Signal<> OnGoldChange;
  Signal<> OnExpChange;
  Signal<> OnDefendTeamIdChange;

  std::vector<DiamondPair> TableFood;
  std::vector<DiamondPair> TableIron;

  int serviceUnReadMsgCount = 0;  // help-desk messages
  // The account-transfer code, its end in server seconds, and the token that verifying one gave.
  std::string mShortCode;
  int mShortCodeTime = 0;
  std::string mShortToken;

 private:
  int64_t Amount(std::string_view token) const;
  void AddEnergy(int& energy, int num);
  void QueueVipReminders(int64_t expire_milliseconds) const;

  int64_t id_ = 0;
  std::string name_;
  int image_id_ = 0;
  int free_cn_times_ = 0;
  bool is_new_user_ = false;
  std::string country_;
  std::string locale_language_;
  int64_t create_time_ = 0;
  int64_t last_login_date_ = 0;
  int64_t last_logout_date_ = 0;
  std::string invite_code_;

  int64_t gem_ = 0;
  int64_t food_ = 0;
  int64_t mineral_ = 0;
  int64_t people_num_ = 0;
  int64_t ore_ = 0;

  int pve_energy_ = 0;
  int max_pve_energy_ = 0;
  int64_t last_pve_energy_time_ = 0;
  int raid_energy_ = 0;
  int max_raid_energy_ = 0;
  int64_t last_raid_energy_time_ = 0;
  int boss_energy_ = 0;
  int max_boss_energy_ = 0;
  int64_t last_boss_energy_time_ = 0;
  int bt_energy_ = 0;
  int64_t last_bt_energy_time_ = 0;
  int bt_new_energy_ = 0;
  int64_t last_bt_new_energy_time_ = 0;

  int level_ = 0;
  bool is_level_up_ = false;
  Ptr<const ::ConfHuman> conf_human_;
  int exp_ = 0;
  int max_exp_ = 0;
  int max_hero_bag_num_ = 0;
  int buy_hero_bag_amount_ = 0;
  int medal_level_ = 0;
  int medal_num_ = 0;

  int64_t vip_expire_time_ = 0;
  int64_t last_vip_reward_time_ = 0;
  int vip_sn_ = 0;
  int64_t total_cost_ = 0;
  int64_t voucher_count_ = 0;
  bool is_tolvu_game_shop_ = false;

  std::string language_setting_;
  bool music_setting_ = false;
  bool sound_setting_ = false;
  bool push_setting_ = false;
  bool color_blindness_setting_ = false;

  std::string sdk_id_;
  std::string token_;
  std::string ext_info_;
  std::string channel_action_;
  std::string channel_id_;
  std::string app_id_;
  std::string cp_id_;
  std::string device_id_;
  std::string uid_;
  std::string lobby_token_;
  std::string login_token_;
  std::string fb_name_;
  std::string google_name_;
  std::string game_center_name_;
  bool facebook_reward_ = false;

  int normal_mission_id_ = 0;
  int hard_mission_id_ = 0;
  int highest_trophies_ = 0;
  int most_powerful_hero_ = 0;
  int highest_combo_ = 0;
  int raid_wins_ = 0;
  int titans_defeated_ = 0;
  int strongest_titans_defeated_ = 0;
  int highest_titan_damage_ = 0;
  int finishing_titan_strikes_ = 0;
  int longest_raid_win_streak_ = 0;
  int global_rank_ = 0;
  int five_star_num_ = 0;
  int64_t last_troop_trans_time_ = 0;
  int troop_trans_count_ = 0;
  std::vector<int> guide_records_;
  bool finish_offline_guide_ = false;

  int64_t last_video_adver_time_ = 0;
  int video_adver_box_index_ = 0;
  int video_adver_box_day_ = 0;
  int reward_video_daily_limit_ = 0;
  int reward_video_interval_time_ = 0;
  int reward_video_num_day_ = 0;
};
