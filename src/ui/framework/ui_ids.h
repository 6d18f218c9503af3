// Named ids that the interface shares.
#pragma once

// The names of the count-down clocks of TimerManager.
struct ClockType {
  // The number itself names the clock, so no two may be alike. The values run from 1 to 17 without
  // a gap, which makes 18 the next free one.
  static constexpr int SUPPORTER_CLOCK = 1;
  static constexpr int BATTLE_CLOCK = 2;
  static constexpr int WorldMap_CLOCK = 3;
  static constexpr int MainUI_HideImageMengBan = 4;
  static constexpr int WorldMap_ZoomClock = 5;
  static constexpr int WorldMap_BackMapClock = 6;
  static constexpr int ChapterLevel_UIDelayShow = 7;
  static constexpr int TrainBuildingTimer = 8;
  static constexpr int Raids_HideLoading = 9;
  static constexpr int Raids_PvpBoxClock = 10;
  static constexpr int TransparentCoverTime = 11;
  static constexpr int AllianceTitanTimer = 12;
  static constexpr int GameNoticeTimer = 13;
  static constexpr int HideBattleMatchTimer = 14;
  static constexpr int LoadBattleResCheckTimeout = 15;
  static constexpr int Mine_HideLoading = 16;
  static constexpr int MineTeam_HideLoading = 17;
};

// Rows of the audio table.
struct SoundType {
  // The value is the key of a row, so it can change only together with the table. The run has
  // gaps: 2005, 2012 and 2018 have no name here.
  static constexpr int MUSIC_Click = 2002;
  static constexpr int MUSIC_Win = 2003;
  static constexpr int MUSIC_Collect = 2004;
  static constexpr int MUSIC_Coin = 2006;
  static constexpr int MUSIC_Hero_Level_Up_Start = 2007;
  static constexpr int MUSIC_Hero_Level_Up_Hit = 2008;
  static constexpr int MUSIC_Hero_Level_Up_Fanfares = 2009;
  static constexpr int MUSIC_Troop_Level_Up_Fanfares = 2010;
  static constexpr int MUSIC_Construction_Loop = 2011;
  static constexpr int MUSIC_Construction_End = 2013;
  static constexpr int MUSIC_Rare_Reward = 2014;
  static constexpr int MUSIC_Epic_Reward = 2015;
  static constexpr int MUSIC_Item_Appear = 2016;
  static constexpr int MUSIC_Xp = 2017;
  static constexpr int MUSIC_Timer_Tick = 2019;
  static constexpr int MUSIC_Summon_Background_Loop = 2020;
  static constexpr int MUSIC_Summon_First_Draw = 2021;
  static constexpr int MUSIC_Summon_Additional_Draws = 2022;
  static constexpr int MUSIC_Hero_Special_Warmup = 2023;
  static constexpr int MUSIC_Level_Up = 2024;
  // A second range starts here, apart from 2002 to 2024, so code must not treat the sound ids as
  // one unbroken run.
  static constexpr int MUSIC_ALLIANCE_WAR_REVIVE = 3001;
  static constexpr int MUSIC_ALLIANCE_WAR_BEHIT = 3002;
};

// The elements of the face layer.
struct UIFaceType {
  // These are plain ints like the ids above, so the compiler does not notice a mix-up: 1 is HEADER
  // here but SUPPORTER_CLOCK among the clocks. Zero stands for no element.
  static constexpr int HEADER = 1;
  static constexpr int MAINMENU = 2;
  static constexpr int BOTTOM = 3;
  static constexpr int TOP_MENU = 4;
  static constexpr int SIDEBAR_MENU = 5;
  static constexpr int LEFT_BOTTOM_MENU = 6;
};
