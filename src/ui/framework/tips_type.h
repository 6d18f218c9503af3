// The kinds of tip. Each is a slot of the TipManager, which holds one shared panel.
#pragma once

#include <string_view>

struct TipsType {
  static constexpr int ItemTips = 1;
  static constexpr int ErrorTips = 2;
  static constexpr int CommonTips = 3;
  static constexpr int SkillBigTips = 4;
  static constexpr int SkillSmallTips = 5;
  static constexpr int MonsterSkillBigTips = 6;
  static constexpr int ChatSetTips = 7;
  static constexpr int ChatTips = 8;
  static constexpr int ChatEmoji = 9;
  static constexpr int AllianceTips = 10;
  static constexpr int AllianceChatSetTips = 11;
  static constexpr int SummonTips = 12;
  static constexpr int MissionBoxTips = 13;
  static constexpr int DropProbabilityTips = 14;
  static constexpr int TalentInfoTips = 15;
  static constexpr int TalentItemTips = 16;
  static constexpr int HeadItemTips = 17;
  static constexpr int QuestMenuTips = 18;
  static constexpr int AllianceWarMenuTips = 19;
  static constexpr int FamilyTips = 20;
  static constexpr int RevertEnergyTips = 21;
  static constexpr int UseItemTips = 22;
  static constexpr int BottomAnchorTips = 23;
  static constexpr int SystemDialog = 100;
  static constexpr int Dialog = 101;
  static constexpr int WifiTips = 102;
  static constexpr int WaitTips = 103;
  static constexpr int BlessTips = 104;

  // The script layer makes and fills these itself.
  static constexpr int BlessNewTips = 105;
  static constexpr int ChamSliderRewardTip = 106;
  static constexpr int BreakTaskTips = 107;
};

struct TipRow {
  enum Kind {
    kPointing,  // Belongs to something on screen; a press anywhere else closes it.
    kToast,
    kTopmost,  // Lies in the top layer, above the guide.
  };

  // Throws for a slot that has no row, such as those that the script layer fills.
  static const TipRow& Of(int slot);
  static const TipRow* Find(int slot);  // Null for such a slot.

  int slot;
  std::string_view path;
  Kind kind = kPointing;
};
