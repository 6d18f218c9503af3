// The keys of the server's switches, spelled as they are on the wire.
#pragma once

#include <string_view>

// Gives the server's switches compile-time names, so that a mistyped constant fails to build,
// where a mistyped string would just be a different key. The constants are views of string
// literals: they need no set-up, hold no changing state and stay valid for the whole run. The text
// is the contract with the server and the constant is only a local label. A constant can therefore
// be renamed along with its uses, but a text can change only together with the server.
struct SwitchConstants {
  using Key = std::string_view;

  // A key with this suffix holds a rule about client versions instead of a plain value.
  static constexpr Key SPECIAL_CONTROL = "special_control";

  // The constant leaves out the "close" that ends its text, as REWARD_VIDEO_SWITCH and
  // QUEST_ACTIVITY also do, so the sense of the switch has to be read from the text.
  static constexpr Key VIP_SWITCH = "vip_func_close";
  static constexpr Key AVATAR_SHOP_FUNC_OPEN = "avatar_shop_func_open";
  static constexpr Key REWARD_VIDEO_SWITCH = "reward_video_func_close";
  static constexpr Key QUEST_ACTIVITY = "activity_stage_function_close";
  static constexpr Key QUEST_MONTH_RACE = "month_quest_close";
  static constexpr Key TALENT_SYSTEM_CLOSE = "talent_system_close";
  static constexpr Key FAMILY_SYSTEM_CLOSE = "family_system_close";
  static constexpr Key ACTIVITY_TAROT_FUNCTION_CLOSE = "activity_tarot_function_close";
  // Android and iOS have a key each. Neither text ends in the SPECIAL_CONTROL suffix;
  // Force_Update_Version_SPECIAL_CONTROL further down is a separate key that does.
  static constexpr Key FORCE_UPDATE_ANDROID = "force_update_version_android";
  static constexpr Key FORCE_UPDATE_IOS = "force_update_version_ios";
  // This text is also the beginning of the two version keys below, so keys have to be compared
  // whole; a match by prefix would mix up the three.
  static constexpr Key HTTP_REQUEST_METHOD = "http_request_method_lib";
  static constexpr Key INVITE_FUNCTION_CLOSE = "invite_function_close";
  static constexpr Key HTTP_REQUEST_METHOD_LIB_VERSION = "http_request_method_lib_version";
  static constexpr Key HTTP_REQUEST_METHOD_LIB_NEW_VERSION = "http_request_method_lib_new_version";
  // The text ends in "_android", which the constant does not show.
  static constexpr Key AD_FUNC_CLOSE_VERSION = "ad_func_close_version_android";
  static constexpr Key LEAGUE_WAR_CLOSE = "league_war_close";
  static constexpr Key LEAGUE_WAR_NOTICE_VERSION = "league_war_notice_version";
  static constexpr Key AD_WATCHTOWER_RES_FUNC_CLOSE = "ad_watchtower_res_func_close";
  static constexpr Key AD_REWARD_ENERGY_FUNC_CLOSE = "ad_reward_energy_func_close";
  static constexpr Key AD_PVE_FAILURE_ENERGY_FUNC_CLOSE = "ad_pve_failure_energy_func_close";
  static constexpr Key BUY_TEAM_SHOP_CLOSE = "buy_team_shop_close";
  static constexpr Key BUY_TEAM_TEAM_CLOSE = "buy_team_team_close";
  // The text ends in the SPECIAL_CONTROL suffix, so its value is a rule about client versions and
  // cannot be read as a plain flag. The same holds for the other texts with that ending.
  static constexpr Key EQUIPMENT_SPECIAL_CONTROL = "equipment_special_control";
  static constexpr Key BUILDING_CONVERT_SPECIAL_CONTROL = "building_convert_special_control";
  // The text has "mine_war" where the constant has MINEWAR, so a text cannot be had by putting the
  // constant in lower case.
  static constexpr Key MINEWAR_SPECIAL_CONTROL = "mine_war_special_control";
  static constexpr Key REWARD_RECORD_SPECIAL_CONTROL = "reward_record_special_control";
  static constexpr Key NEW_PLAYER_GIFT_SPECIAL_CONTROL = "new_player_gift_special_control";
  static constexpr Key FIRST_PAY_GIFT_SPECIAL_CONTROL = "first_pay_gift_special_control";
  // The constant ends in CLOSE, but the text carries the suffix and so holds a version rule. What
  // counts is the ending of the text.
  static constexpr Key OFFLINE_GUIDE_CLOSE = "new_guide_special_control";
  static constexpr Key YEAR_HERO_SUMMON_CLOSE = "year_hero_summon_close";
  static constexpr Key MINEWAR_CALLBACK_SPECIAL_CONTROL = "mine_war_callback_special_control";
  static constexpr Key LEAGUE_ONLINE_STATE_SPECIAL_CONTROL = "league_online_state_special_control";
  static constexpr Key CHAT_FILTER_SPECIAL_CONTROL = "chat_filter_special_control";
  static constexpr Key MINE_WAR_RED_DOT_SPECIAL_CONTROL = "mine_war_red_dot_special_control";
  static constexpr Key PVE_AND_QUEST_AD_SPECIAL_CONTROL = "pve_and_quest_ad_special_control";
  static constexpr Key PVE_REWARD_AD_CLOSE = "pve_reward_ad_close";
  // Another constant without the "close" of its text.
  static constexpr Key STRONGHOLD_LEVEL_LIMIT = "stronghold_level_limit_close";
  static constexpr Key HIDE_EXCHANGE_BY_NEW_BUILDING_SPECIAL_CONTROL =
      "hide_exchange_by_new_building_special_control";
  static constexpr Key HUNTER_HOUSE_SPECIAL_CONTROL = "hunter_house_special_control";
  static constexpr Key NEW_BATTLE_ITEM_SPECIAL_CONTROL = "new_battle_item_special_control";
  static constexpr Key TITAN_EXT_DROP_CLOSE = "titan_ext_drop_close";
  static constexpr Key WORLD_ENTER_EFFECT_SPECIAL_CONTROL = "world_enter_effect_special_control";
  static constexpr Key COLOR_BLINDNESS_CLOSE = "color_blindness_close";
  static constexpr Key S3_STAGE_CLOSE = "s3_stage_close";
  static constexpr Key BABEL_TOWER_CLOSE = "babel_tower_close";
  // Differs from the key above by "new_" at the front of the text, while the constant has NEW in
  // the middle. They are two switches with a value each.
  static constexpr Key BABEL_TOWER_NEW_CLOSE = "new_babel_tower_close";
  static constexpr Key INFINITE_TOWER_CLOSE = "infinite_tower_close";
  static constexpr Key INFINITE_TOWER_REWARD_CLOSE = "infinite_tower_reward_close";
  static constexpr Key BEGINNER_QUEST_OPEN = "beginner_quest_open";
  static constexpr Key SEVEN_DAILY_OPEN_SWITCH = "seven_daily_open";
  // The text ends in "open" although the constant contains CLOSE, so the sense is to be taken from
  // the text.
  static constexpr Key MAX_PVEENERGY_CLOSE_SWITCH = "energy_pve_new_logic_open";
  static constexpr Key AUDIT_GUIDE_OPEN = "audit_guide_open";
  static constexpr Key BEGINNER_GUIDE_SPECIAL_CONTROL = "beginner_guide_special_control";
  static constexpr Key CHAPTER_SPECIAL_CONTROL = "chapter_special_control";
  static constexpr Key GIFTCODE_FUNC_SPECIAL_CONTROL = "giftcode_func_special_control";
  static constexpr Key HERO_EVOLUTION = "hero_evolve_close";
  static constexpr Key HERO_BREAKTHROUGH = "hero_break_close";
  static constexpr Key HERO_BREAKTHROUGH34 = "hero_break_34_close";
  // This text and the next differ only by a second "hero_" before "head", which makes them easy to
  // swap.
  static constexpr Key HERO_EVOLUTION_EFFECT = "hero_evolve_head_effect_close";
  static constexpr Key HERO_FRAME_EFFECT = "hero_evolve_hero_head_effect_close";
  static constexpr Key HERO_DISPATCH_CLOSE = "hero_dispatch_close";
  // The server's word is "smelter" for both ALCHENY_LAB keys. Both texts carry the suffix, which
  // the constants do not show.
  static constexpr Key ALCHENY_LAB_CONVERSION = "smelter_convert_special_control";
  static constexpr Key ALCHENY_LAB_FUNCTION = "smelter_special_control";
  // On the wire both Tournament keys are called "raid_contest", the word to search for in server
  // data.
  static constexpr Key Tournament_FUNCTION = "raid_contest_function_close";
  static constexpr Key Tournament_REWARD = "raid_contest_reward_close";
  static constexpr Key sign_in_gift_special_control = "sign_in_gift_special_control";
  // The constant speaks of the new logic and the text of the old one, so the value sent under this
  // key is about the old logic.
  static constexpr Key NEW_SUMMON_LOGIC_ENABLE = "summon_old_logic_open";
  static constexpr Key first_double_special_control = "first_double_special_control";
  static constexpr Key custom_package_special_control = "custom_package_special_control";
  static constexpr Key WORLDBOSS_FUNCTION = "world_boss_close";
  static constexpr Key NEW_PVE_FUNCTION = "new_pve_function_close";
  static constexpr Key NEW_PVE_FUNCTION_TIP_OPEN = "new_pve_tip_open";
  static constexpr Key GIFT_CHAIN = "gift_chain_open";
  static constexpr Key S4_MAP_OPEN = "s4_function_open";
  static constexpr Key S5_MAP_OPEN = "s5_function_open";
  // A second key beside S5_MAP_OPEN: that one is a plain value, this one a version rule.
  static constexpr Key S5_MAP_SPECIAL_CONTROL = "s5_function_special_control";
  // The spelling of this text and the next two has to stay letter for letter, since a tidier one
  // would be a different key.
  static constexpr Key POWER_EXEMPTION_OPEN = "rurozuvi_boon_open";
  static constexpr Key HERO_INHERITANCE_OPEN = "hero_inheriatance_open";
  static constexpr Key LACK_OF_RESOURCES_USAGE_OPEN = "lacke_of_resources";
  static constexpr Key CHAMPION_ACTIVITY_CLOSE = "championship_activity_close";
  static constexpr Key BattleFeedBack_FUNCTION = "battle_report_close";
  static constexpr Key SHORT_CODE_CLOSE = "short_code_close";
  static constexpr Key DELETE_ACCOUNT_CLOSE = "delete_account_close";
  static constexpr Key SPECIAL_HEAD_CLOSE = "special_head_close";
  static constexpr Key HeroLevelUpByItem_FUNCTION = "hero_upgrade_item_use_close";
  static constexpr Key HeroAscendedByItem_FUNCTION = "hero_rank_upgrade_item_use_close";
  static constexpr Key HeroTalentByItem_FUNCTION = "hero_talent_upgrade_item_use_close";
  static constexpr Key Force_Update_Version_SPECIAL_CONTROL =
      "force_update_version_special_control";
  static constexpr Key Chat_Astrict_Close = "chat_astrict_close";
  // The four troop texts from here on have "start5", whether the constant says FiveStar or
  // TroopStart5.
  static constexpr Key FiveStarTroopLevelUp_FUNCTION = "troop_start5_level_up_close";
  static constexpr Key FiveStarTroopEvolution_FUNCTION = "troop_start5_grade_up_close";
  static constexpr Key FiveStarTroopConvert_FUNCTION = "troop_start5_convert_close";
  static constexpr Key TroopStart5Summon_FUNCTION = "troop_start5_summon_close";
  static constexpr Key ShopVoucher_FUNCTION = "shop_voucher_open";
  static constexpr Key SuperElementSummon_FUNCTION = "super_element_summon_close";
  static constexpr Key ENGINE_AD_VIDEO_CLOSE = "engine_ad_video_close";
};
