// The things that a red dot can count.
#pragma once

// Names the keys under which counts and badges meet in RedDotManager. They are plain ints because
// they index its maps and are also read as the "type" field of a badge. Each number must stay
// unique, or two names would share one count and one list of badges. Whether a type is a group is
// settled by AddGroup, not by its number. Some types get special treatment in red_dot.cpp, such as
// the "!" of SetNewMainUI and the types whose count is a state, so a new type of that kind must be
// added there too.
struct RedDotType {
  static constexpr int Task = 101;
  static constexpr int Bag = 201;
  static constexpr int Troops = 202;
  static constexpr int BattleItem = 203;
  static constexpr int Materials = 204;
  static constexpr int Ascension = 2041;
  static constexpr int Crafting = 2042;
  static constexpr int General = 205;
  static constexpr int Utility = 206;
  static constexpr int Emblems = 207;
  static constexpr int HeadAvatars = 208;
  static constexpr int HeadBackgrounds = 209;
  static constexpr int HeadPins = 210;
  static constexpr int Advance = 211;
  static constexpr int Artifacts = 212;
  static constexpr int HeadNormalAvatars = 213;
  static constexpr int HeadSpecialAvatars = 214;
  static constexpr int Hero = 301;
  static constexpr int Email = 401;
  static constexpr int Summon = 501;
  static constexpr int Alliance = 601;
  static constexpr int AllianceChat = 602;
  static constexpr int AllianceMeeageChat = 603;
  static constexpr int AllianceWar = 604;
  static constexpr int AllianceGve = 605;
  static constexpr int AllianceGveStageReward = 606;
  static constexpr int ShopGiftBag = 701;
  static constexpr int ShopGiftBagButton = 702;
  static constexpr int Quests = 801;
  static constexpr int QuestsMineWar = 802;
  static constexpr int QuestsMineLog = 803;
  static constexpr int QuestsMapMineWar = 804;
  static constexpr int BattlePass = 901;
  static constexpr int BattlePass_Challengs = 902;
  static constexpr int BattlePass_Rewards = 903;
  static constexpr int ChapterMission = 1001;
  static constexpr int RaidsTournament = 1101;
  static constexpr int RaidsTournamentMainUI = 1102;
  static constexpr int RaidsBalance = 1103;
  static constexpr int RaidsBalanceMainUI = 1104;
  static constexpr int BalanceIconMainUI = 1105;
  static constexpr int SetNewMainUI = 1106;
};
