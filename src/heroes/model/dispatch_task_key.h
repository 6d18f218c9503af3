// The text keys of the dispatch windows.
#pragma once

// Gives the dispatch windows compile-time names for the keys of their texts; the values are keys
// and not wording to show. A member's name tells where the text appears, while its value need not
// resemble it: several keys carry prefixes of other features, such as raids, mission_list or
// Minewar, so a change to the text behind them may show outside dispatch. The send button of the
// detail view and the dispatch button of a list item share dispatch_btn_02 and therefore change
// together. The refresh description has two keys, the plain one and a variant ending in _one.
struct DispatchTaskKey {
  static constexpr char task_detail_exp_title[] = "UI_dispatch_update_003";
  static constexpr char task_detail_exp_description[] = "UI_dispatch_update_004";
  static constexpr char task_detail_level_display_subtitle[] = "UI_dispatch_update_002";
  static constexpr char task_detail_level_display_level_format[] = "UI_Window_HeroAscension_02";
  static constexpr char task_detail_force_key[] = "raids_rank_panel_desc_005";
  static constexpr char task_detail_score_key[] = "UI_dispatch_desc_001";
  static constexpr char task_detail_reward_title[] = "mission_list_desc_002";
  static constexpr char task_detail_btn_send[] = "dispatch_btn_02";
  static constexpr char task_detail_btn_onekey[] = "dispatch_btn_03";
  static constexpr char task_detail_hero_list_title[] = "UI_dispatch_desc_002";
  static constexpr char task_list_time_title[] = "UI_dispatch_refresh_001";
  static constexpr char task_list_btn_level[] = "UI_Windows_Minewar_mine_info_level";
  static constexpr char task_list_btn_refresh[] = "dispatch_btn_01";
  static constexpr char task_list_title[] = "dispatch_panel_title";
  static constexpr char task_item_button_reward[] = "reward_box_btn_001";
  static constexpr char task_item_button_dispatch[] = "dispatch_btn_02";
  static constexpr char task_level_up_title[] = "UI_dispatch_update_001";
  static constexpr char task_level_up_subtitle[] = "UI_dispatch_update_005";
  static constexpr char task_detail_hero_full[] = "UI_dispatch_tips_002";
  static constexpr char task_detail_hero_be_dispatched[] = "UI_dispatch_desc_003";
  static constexpr char task_detail_cannot_dispatch[] = "UI_dispatch_tips_003";
  static constexpr char task_detail_exp_tips[] = "UI_dispatch_tips_001";
  static constexpr char task_list_refresh_title[] = "gem_confirm_title";
  static constexpr char task_list_refresh_description[] = "UI_dispatch_refresh_002";
  static constexpr char task_list_refresh_description_one[] = "UI_dispatch_refresh_002_one";
  static constexpr char task_detail_onekey_error[] = "UI_dispatch_tips_008";
};
