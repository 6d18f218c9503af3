// The sprites and effects that the battle looks up. Each constant holds its own name.
#pragma once

// Turns one identifier into a constant and its text: ASSET(status_bleed) declares a char array
// named status_bleed that holds "status_bleed". The two cannot drift apart, so renaming a constant
// also changes the name that is looked up. The closing semicolon comes from each use, and the
// macro is undefined after the last struct so that it does not reach the files that include this
// one.
#define ASSET(name) static constexpr char name[] = #name

// Nothing here checks that an asset exists, so a misspelled entry still compiles. Each entry is
// also a C++ identifier, which rules out names with a dash or a leading digit.
struct BuffNames {
  ASSET(status_attack_down);
  ASSET(status_attack_up);
  ASSET(status_barrier_blue);
  ASSET(status_barrier_green);
  ASSET(status_barrier_purple);
  ASSET(status_barrier_red);
  ASSET(status_barrier_yellow);
  ASSET(status_berserk);
  ASSET(status_bleed);
  ASSET(status_blind);
  ASSET(status_chaos);
  ASSET(status_critical);
  ASSET(status_curse_of_doom);
  ASSET(status_curse_of_hex);
  ASSET(status_damage_boost);
  ASSET(status_damage_deflection);
  ASSET(status_damage_deflection_heal);
  ASSET(status_damage_deflection_mana);
  ASSET(status_debuff_shield);
  ASSET(status_deep_wound);
  ASSET(status_defense_attack_up);
  ASSET(status_defense_down);
  ASSET(status_defense_down_double);
  ASSET(status_defense_up);
  ASSET(status_dizzy);
  ASSET(status_fire);
  ASSET(status_gamble);
  ASSET(status_ghost);
  ASSET(status_health_recover);
  ASSET(status_hide);
  ASSET(status_lifesteal);
  // This group has four colours and no yellow, unlike the barrier, link and mark groups with five,
  // so code that picks a constant by colour needs a separate case for it.
  ASSET(status_linkheal_blue);
  ASSET(status_linkheal_green);
  ASSET(status_linkheal_purple);
  ASSET(status_linkheal_red);
  ASSET(status_link_blue);
  ASSET(status_link_green);
  ASSET(status_link_purple);
  ASSET(status_link_red);
  ASSET(status_link_yellow);
  ASSET(status_mage_armor);
  ASSET(status_mana_freeze);
  ASSET(status_mana_recover);
  ASSET(status_mana_regen);
  ASSET(status_mana_resist);
  ASSET(status_mana_slow);
  ASSET(status_mark_blue);
  ASSET(status_mark_green);
  ASSET(status_mark_purple);
  ASSET(status_mark_red);
  ASSET(status_mark_yellow);
  ASSET(status_pact);
  ASSET(status_paralyze);
  ASSET(status_poison);
  ASSET(status_regen);
  ASSET(status_sand_curse);
  ASSET(status_silence);
  ASSET(status_silence_resist);
  ASSET(status_soul_connection);
  ASSET(status_spell_slay);
  ASSET(status_stun);
  ASSET(status_underwater_fake);
};

// The spelling is the lookup text: correcting or translating an entry changes which effect is
// asked for.
struct ParticleForBattleNames {
  ASSET(boss_006);
  ASSET(guaiwubaozha);
  ASSET(jianshe);
  ASSET(nengliangdian);
  ASSET(shandian);
  ASSET(siwang);
  ASSET(siwanwu);
  ASSET(tuowei);
};

struct BattleUINames {
  ASSET(battlegrid_green_square);
  ASSET(battlegrid_red_square);
  ASSET(battle_aim_lock);
  ASSET(battle_element_selected);
  ASSET(battle_frame_avatar_blue);
  ASSET(battle_frame_avatar_gold);
  ASSET(battle_frame_avatar_green);
  ASSET(battle_frame_avatar_purple);
  ASSET(battle_frame_avatar_red);
  ASSET(battle_frame_avatar_top);
  ASSET(battle_frame_barBg);
  ASSET(battle_frame_barEnergy1);
  ASSET(battle_frame_barEnergy2);
  ASSET(battle_frame_barHp1);
  ASSET(battle_frame_barHp2);
  ASSET(battle_frame_bottom_tutorial_left_top);
  ASSET(battle_frame_bottom_tutorial_right_top);
  ASSET(battle_frame_button_auto);
  ASSET(battle_frame_button_auto_on);
  ASSET(battle_frame_button_auto_on_full);
  ASSET(battle_frame_button_flee);
  ASSET(battle_frame_end_defeat);
  ASSET(battle_frame_end_victory);
  ASSET(battle_frame_hitNum);
  ASSET(battle_frame_items_bg);
  ASSET(battle_frame_items_frame);
  ASSET(battle_frame_top_elemental_helper);
  ASSET(battle_frame_top_loot_chest);
  ASSET(battle_frame_top_loot_resources);
  ASSET(color9);
  // Numbered from 1 to 5, so a zero-based index i belongs to marker i + 1.
  ASSET(enemy_collision_marker_1);
  ASSET(enemy_collision_marker_2);
  ASSET(enemy_collision_marker_3);
  ASSET(enemy_collision_marker_4);
  ASSET(enemy_collision_marker_5);
  ASSET(item_antidote_dust_b);
  ASSET(item_antidote_dust_r);
  ASSET(item_antidote_potion);
  ASSET(item_hail_of_arrows);
  ASSET(item_hail_of_spears);
};

#undef ASSET
