// What the client gives the tournament of the script layer: the rules, the reward box of every
// tier with a changing sample of what it may hold, the tier reward the player received, and one
// row of the tournament's battle log.
#pragma once

#include <map>
#include <vector>

#include "battle/ui/box_reward_rows.h"
#include "items/ui/reward_box_window.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

struct ConfTournamentRank;
class GameButton;
class Label;
class ScrollView;
class Toggle;
class VirtualList;

// The text of the rules window.
class TournamentRuleItem final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetData(const std::string& content, const Action& callback);

  Ref<Label> Text_ContentText;
  float sizeDeltaY = 0;
};

class Window_TournamentRule final : public UIWindow {
 public:
  enum class LogType { ATTACK_TYPE, DFENSE_TYPE };

  static std::string GetGlobalRules();
  static std::string GetTournamentRules();

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void OnGlobalValueChange(bool isOn);
  void OnTournamentValueChange(bool isOn);
  void RefreshContent();

  Ref<ScrollView> scrollRect;
  Ref<TournamentRuleItem> ruleItem;
  Ref<Toggle> globalToggle;
  Ref<Toggle> tournamentToggle;
  std::string globalContentRemain;
  std::string tournamentContentRemain;
};

// One tier: its box, and a random sample of what the box may hold.
class TournamentBoxRewardItemScript final : public BoxRewardRow {
 public:
  struct RewardItem {
    int randomTimes = 0;
    std::vector<int> listID;
  };

  void Describe(Fields& fields) override;
  void SetItemData(const ConfTournamentRank* itemData, int index);
  void RefreshDropsInfo();
  std::vector<int> GetRandomRewards() const;
  void OnRulesClick();
  // For a list that closes: the cells go, and the sample stays until the row is filled again.
  using BoxRewardRow::ClearCells;

  const ConfTournamentRank* itemDataRemain = nullptr;
  int indexRemain = 0;
  bool randomState = false;
  std::vector<int> lootList;
  std::map<int, int> dicNumInfo;
  // In the order of the tier's rewardId list.
  std::vector<std::pair<int, RewardItem>> dicRandomData;

 private:
  void OnCreate() override;

  Ref<Node> slefRankTip;
  Ref<GameButton> _gamebuttonTip;
};

class Window_TournamentBoxRewardScript final : public UIWindow {
 public:
  static constexpr int kTestedFrames = 10;  // Re-rolls are looked at on one frame in so many.

  Window_TournamentBoxRewardScript() { UseScaleBackEffect(); }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  Ref<Node> OnGetItemByIndex(int index);
  void OnUpdateTime();

  Ref<VirtualList> rewardScrollView;
  // Each filled row once; rows the list has destroyed drop out.
  std::vector<Ref<TournamentBoxRewardItemScript>> listItems;
  int timeRemain = 0;
  bool canRandom = false;
  int tournamentRandomTime = 0;
  int frames_ = 0;
};

// For WINDOW_TOURNAMENTREWARD.
struct TournamentRewardParam {
  int Score = 0;
  int RankRatio = 0;
  std::shared_ptr<const msg::DDropInfo> DDropInfo;
};

class Window_TournamentBoxGetReward final : public RewardBoxWindow {
 public:
  using Param = TournamentRewardParam;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
};

// One battle of the tournament; a tap shows the other player.
class TournamentBattleLogItem final : public Component {
 public:
  void SetData(const msg::DRaidContestBattleLog* log);
  void OnPointerClick() const;

  int64_t targetId = 0;
};
