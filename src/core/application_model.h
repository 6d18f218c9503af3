// The server's remote configuration: switches, A/B parameters and ad unit ids.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "core/switch_constants.h"
#include "engine/base/ptr.h"
#include "engine/base/strings.h"

// Ad placements. They travel as plain numbers.
struct AdType {
  enum : int { AdTower, WatchTower, Pve, OutOfEnergy, BattlePass, Tarot, MineWar, PveResDouble };
};

class ApplicationModel final : public Singleton<ApplicationModel> {
 public:
  struct GameSwitch {
    std::string key;
    std::string value;
  };

  struct AbTest {
    std::string key;
    std::vector<std::string> params;
  };

  // Later values overwrite earlier ones, and nothing is ever removed. An entry whose version rule
  // cannot be read is logged and skipped.
  void SetSwitch(const std::vector<GameSwitch>& switches);
  // "0" for a switch that was never sent.
  std::string GetSwitch(std::string_view key) const { return std::string(Read(key)); }
  bool IsSwitchDataBack() const { return !switches_.empty(); }
  // Whether `key` is a version rule that applies to this client.
  bool GetNewSpecialSwitch(std::string_view key) const;
  // Evaluates a rule such as [{"p":"1","v":"1.2.0,1.2.1"}] to "1" or "0". Throws if malformed.
  static std::string ParseNewSwitch(std::string_view value);

  void SetAbTest(const std::vector<AbTest>& tests);
  Ptr<const std::vector<std::string>> GetAbTestParam(std::string_view key) const;

  std::string GetMopubId(int ad_type) const;

  // True while the switch reads "0", as it does before the server has sent it.
  bool FamilySwitch() const { return IsOff(Keys::FAMILY_SYSTEM_CLOSE); }
  bool TeamShopSwitch() const { return IsOff(Keys::BUY_TEAM_SHOP_CLOSE); }
  bool TeamAddSwitch() const { return IsOff(Keys::BUY_TEAM_TEAM_CLOSE); }
  bool ConvertSwitch() const { return IsOff(Keys::BUILDING_CONVERT_SPECIAL_CONTROL); }
  bool YearHeroSummonClose() const { return IsOff(Keys::YEAR_HERO_SUMMON_CLOSE); }
  bool NEW_SUMMON_LOGIC_ENABLE() const { return IsOff(Keys::NEW_SUMMON_LOGIC_ENABLE); }
  bool OfflineGuideSwitch() const { return IsOff(Keys::OFFLINE_GUIDE_CLOSE); }
  bool ExchangeNewBuildingSwitch() const {
    return IsOff(Keys::HIDE_EXCHANGE_BY_NEW_BUILDING_SPECIAL_CONTROL);
  }
  bool HunterHouseSwitch() const { return IsOff(Keys::HUNTER_HOUSE_SPECIAL_CONTROL); }
  bool NewBattleItemSwitch() const { return IsOff(Keys::TITAN_EXT_DROP_CLOSE); }
  bool TitanExtDropSwitch() const { return IsOff(Keys::TITAN_EXT_DROP_CLOSE); }
  bool ColorBlindnessClose() const { return IsOff(Keys::COLOR_BLINDNESS_CLOSE); }
  bool S5_MAP_SPECIAL_CONTROL() const { return IsOff(Keys::S5_MAP_SPECIAL_CONTROL); }
  bool UseCodeGiftSwitch() const { return IsOff(Keys::GIFTCODE_FUNC_SPECIAL_CONTROL); }
  bool AlchemyLabConversionSwitch() const { return IsOff(Keys::ALCHENY_LAB_CONVERSION); }
  bool AlchemyLabFunctionSwitch() const { return IsOff(Keys::ALCHENY_LAB_FUNCTION); }
  bool ChapterMissionSwitch() const { return IsOff(Keys::CHAPTER_SPECIAL_CONTROL); }
  bool HeroEvolutionSwitch() const { return IsOff(Keys::HERO_EVOLUTION); }
  bool HeroBreakThroughSwitch() const { return IsOff(Keys::HERO_BREAKTHROUGH); }
  bool HeroFrameEffectSwitch() const { return IsOff(Keys::HERO_FRAME_EFFECT); }
  bool TournamentSwitch() const { return IsOff(Keys::Tournament_FUNCTION); }
  bool TournamentRwardSwitch() const { return IsOff(Keys::Tournament_REWARD); }
  bool WorldBossSwitch() const { return IsOff(Keys::WORLDBOSS_FUNCTION); }
  bool IsSevenDayGiftOpen() const { return IsOff(Keys::sign_in_gift_special_control); }
  bool IsCustomGiftOpen() const { return IsOff(Keys::custom_package_special_control); }
  bool IsFirstDoubleOpen() const { return IsOff(Keys::first_double_special_control); }
  bool ChampionShipSwitch() const { return IsOff(Keys::CHAMPION_ACTIVITY_CLOSE); }
  bool BattleFeedBackSwitch() const { return IsOff(Keys::BattleFeedBack_FUNCTION); }
  bool HeroLevelUpByItemSwitch() const { return IsOff(Keys::HeroLevelUpByItem_FUNCTION); }
  bool HeroAscendedByItemSwitch() const { return IsOff(Keys::HeroAscendedByItem_FUNCTION); }
  bool HeroTalentByItemSwitch() const { return IsOff(Keys::HeroTalentByItem_FUNCTION); }
  bool FiveStarTroopLevelUpSwitch() const { return IsOff(Keys::FiveStarTroopLevelUp_FUNCTION); }
  bool FiveStarTroopEvolutionSwitch() const { return IsOff(Keys::FiveStarTroopEvolution_FUNCTION); }
  bool FiveStarTroopConvertSwitch() const { return IsOff(Keys::FiveStarTroopConvert_FUNCTION); }
  bool TroopStart5SummonSwitch() const { return IsOff(Keys::TroopStart5Summon_FUNCTION); }
  bool SuperElementSummonSwitch() const { return IsOff(Keys::SuperElementSummon_FUNCTION); }

  // True only while the switch reads "1".
  bool S3_STAGE_CLOSE() const { return IsOn(Keys::S3_STAGE_CLOSE); }
  bool OpenSignIn() const { return IsOn(Keys::SEVEN_DAILY_OPEN_SWITCH); }
  bool BEGINNER_GUIDE_SPECIAL_CONTROL() const { return IsOn(Keys::BEGINNER_GUIDE_SPECIAL_CONTROL); }
  bool ShortCodeSwitch() const { return IsOn(Keys::SHORT_CODE_CLOSE); }
  bool DeleteActSwitch() const { return IsOn(Keys::DELETE_ACCOUNT_CLOSE); }
  bool SpecialHeadSwitch() const { return IsOn(Keys::SPECIAL_HEAD_CLOSE); }
  bool ChatAstrictByItemSwitch() const { return IsOn(Keys::Chat_Astrict_Close); }
  bool ShopVoucherSwitch() const { return IsOn(Keys::ShopVoucher_FUNCTION); }

  // True while the switch reads anything but "0".
  bool S4_STAGE_Open() const { return !IsOff(Keys::S4_MAP_OPEN); }
  bool S5_STAGE_Open() const { return !IsOff(Keys::S5_MAP_OPEN); }
  bool GiftChainSwitch() const { return !IsOff(Keys::GIFT_CHAIN); }
  bool PowerExemptionSwitch() const { return !IsOff(Keys::POWER_EXEMPTION_OPEN); }
  bool HeroIheritanceOpen() const { return !IsOff(Keys::HERO_INHERITANCE_OPEN); }
  bool LackResourcesUsage() const { return !IsOff(Keys::LACK_OF_RESOURCES_USAGE_OPEN); }

  // True while the switch reads anything but "1".
  bool Is_HeroDispatch_Open() const { return !IsOn(Keys::HERO_DISPATCH_CLOSE); }

  bool HeroBreakThrough34Switch() const;
  bool HeroEvolutionEffectSwitch() const;
  bool WorldEnterEffectSwitch() const;
  bool OpenNewbieQuest_AB() const { return newbie_quest_can_show_; }
  bool OpenNewbieQuest() const;
  bool IsNewbieQuestOpen() const;
  bool IsMaxEvenrgyDisable() const;
  bool CloseMaxPveEnergy() const;
  int StrongholdLevelLimit() const;
  // True when ads are switched off for this client version.
  bool AdSwitch() const;
  // False for a new player in the group that starts without ads.
  bool isCanSeeAd() const;

  // Ad unit ids by AdType.
  std::unordered_map<int, std::string> mopubDict;
  // isCanSeeAd() as of the last SetAbTest.
  bool isAdAbTestSeeAd = true;

 private:
  using Keys = SwitchConstants;

  std::string_view Read(std::string_view key) const;
  bool IsOff(std::string_view key) const { return Read(key) == "0"; }
  bool IsOn(std::string_view key) const { return Read(key) == "1"; }
  // The first parameter as a flag; nothing when there is none.
  std::optional<bool> AbFlag(std::string_view key) const;

  StringMap<std::string> switches_;
  StringMap<std::vector<std::string>> ab_tests_;
  bool newbie_quest_can_show_ = true;
};
