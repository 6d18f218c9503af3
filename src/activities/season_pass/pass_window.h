// The season pass: its level and experience bar, the quests that earn experience and the rewards
// of each level, with the claims, the purchase of a level for gems and the way to the paid tier.
#pragma once

#include <vector>

#include "activities/params.h"
#include "activities/season_pass/battle_pass_model.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class SliderProgress;
class Toggle;
class VirtualList;

class Window_BattlePassScript final : public UIWindow {
 public:
  using Param = BattlePassParam;
  using MenuType = BattlePassMenuType;

  // The gems that the next level costs, or nothing at the top level.
  static std::optional<int> NextLevelCost(const BattlePassData& season);

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateData();
  void UpdateChallengsData();
  void UpdateRewardsData();
  void OpenView();
  void UpdateView();
  void UpdateView(MenuType menuType);
  void UpdateActivate();
  void SetEndTime();
  void UpdateLevel();
  bool IsFinish() const;
  bool IsTopLevel() const;
  int MissingExp() const;

  void RefreshChallengs(bool isMovePanel);
  void RefreshRewards(bool isMovePanel);
  Ref<Node> ChallengsRow(int index);
  Ref<Node> RewardsRow(int index);
  void UpdateRewardsBottom(int level);
  int GetCurReviewLevel(int index) const;
  int PastClaimedReviews(int index) const;

  void OnChallengsClick();
  void OnRewardsClick();
  void OnActivateClick();
  void OnExpClick();
  void OnLevelClick();
  void OnHelpClick();
  void OnRewardsBottomClick();
  void OnRewardsSnapNearestChanged();
  void BuyLevel(Ref<Node> row);
  void PlayUnlock();
  void PlaceUnlock();
  void PlayLuckEffect();
  void OnQuestClaimed();
  void OnLevelClaimed(int level);
  void KeepMarkerOnTop();
  void OnAdPlayFinish();

  Param m_Param;
  MenuType m_MenuType = MenuType::MT_Challengs;
  ::BattlePassData* m_BattlePassData = nullptr;
  bool m_IsPayFlag = false;
  std::vector<BattlePassData::Quest> m_DailyBattlepassQuestInfos;
  std::vector<BattlePassData::Quest> m_MainBattlepassQuestInfos;
  int m_PayFlagCount = 1;
  int m_DailyCount = 0;
  int m_MainCount = 0;
  float quest_name_scale_ = -1;  // Of every quest's name, found as the list is filled.
  std::vector<BattlePassData::LevelRecord> m_BattlepassLevelInfos;
  bool m_IsExpPlay = false;
  Vec2 m_ExpStartValue{};
  int m_NextLevel = 1;
  int m_CurExp = 0;
  std::vector<int32_t> m_ReviewLevels;
  int m_ReviewLevelsIndex = 0;
  int m_CurReviewLevel = 0;
  bool m_IsLuckEffect = false;
  Ref<Node> m_RewardsListViewItem;
  int m_NextSnapNearestItemIndex = 0;  // The row a purchase moves the list to, or 0.
  int m_ReceivedLevel = 0;
  int m_BoughtExp = 0;  // What the purchase awaiting its reply buys: experience and level.
  int m_BoughtLevel = 0;
  bool m_IsFinish = false;
  bool playing_luck_ = false;

  Ref<Toggle> challengs_;
  Ref<Toggle> rewards_;
  Ref<SliderProgress> bar_;
  Ref<VirtualList> challengsList_;
  Ref<VirtualList> rewardsList_;
  Ref<Node> blocker_;
};
