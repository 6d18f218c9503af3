// The rows of the season pass window: the quests, in rows of three under the paid tier's banner,
// and the levels, each with its paid and its free reward and the marker of where the player stands.
#pragma once

#include <span>

#include "activities/season_pass/battle_pass_model.h"
#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class AwardItemScript1;
class CanvasGroup;
class ClipPlayer;
class GameButton;
class Image;
class Label;
class Slider;

// One quest: its progress, and the claim or the video that moves it on.
class BattlePassChallengsSubItem final : public Component {
 public:
  void SetData(BattlePassData::Quest quest, Action onComplete);
  Vec2 GetExpIconPos() const;
  // The quests of a list name themselves at one size: the scale of the name that shrinks most in
  // this cell, and the name drawn at it.
  float NameScale(std::span<const BattlePassData::Quest> quests);
  void FitName(float scale);
  void Describe(Fields& fields) override;

  static int ShownProgress(const BattlepassQuestInfo& quest);
  // A full bar for a quest whose target is 0 or less.
  static float Fraction(const BattlepassQuestInfo& quest);

 private:
  void OnStart() override;
  void UpdateView();
  void CheckVideo();
  void OnWatch();
  void OnHelp();
  void SayItIsClaimed();

  Ref<Label> Text_Name;
  Ref<Image> Image_Icon;
  Ref<Node> Rect_None;
  Ref<Label> Text_Progress;
  Ref<Slider> UIImageSlider_Progress;
  Ref<Label> Text_Desc;
  Ref<Label> Text_Exp;
  Ref<Node> Rect_Watch;
  Ref<GameButton> GameButton_Watch;
  Ref<Node> Rect_WatchRotator;
  Ref<GameButton> GameButton_Complete;
  Ref<Node> Rect_Complete;
  Ref<GameButton> GameButton_Help4;

  BattlePassData::Quest m_BattlepassQuestInfo;
  Action m_Complete;
  double clickWatchTime = 0;
  bool listening_ = false;
};

// The banner row that invites an unpaid player to the paid tier.
class BattlePassChallengsItem1 final : public Component {
 public:
  void SetData(Action callback);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Title;
  Ref<GameButton> GameButton_Activate;
  Action m_Callback;
  bool listening_ = false;
};

// Three quests in a row; the daily rows count down to the daily reset, the main ones may carry a
// title band.
class BattlePassQuestRow : public Component {
 public:
  const std::vector<Ref<BattlePassChallengsSubItem>>& Cells() const { return Items; }
  void SetSizeDelta(Vec2 size);
  void Describe(Fields& fields) override;

 protected:
  Ref<Label> Text_Title;
  std::vector<Ref<BattlePassChallengsSubItem>> Items;
};

class BattlePassChallengsItem2 final : public BattlePassQuestRow {
 public:
  void SetData(const BattlePassData* battlePassData);
  // Seconds to the next 00:00 UTC of the server's clock, wherever the device is.
  static int SecondsToReset(int64_t server_ms);
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void UpdateTime();

  Ref<Label> Text_Time;
  const BattlePassData* m_BattlePassData = nullptr;
};

class BattlePassChallengsItem3 final : public BattlePassQuestRow {
 public:
  void SetData(bool isTitle);
  void Describe(Fields& fields) override;

 private:
  Ref<Node> Rect_Title;
  bool m_IsTitle = false;
};

// The marker under the row of the current level, which plays when a level is bought or reached.
class BattlePassRewardsMarker : public Component {
 public:
  enum State { kUnlock = 1, kLuck = 2 };
  void PlayBottom(int state);
  void Describe(Fields& fields) override;

 protected:
  void ShowBottom();
  void HideEffects();

  Ref<Node> Rect_Bottom;
  Ref<CanvasGroup> Group_Bottom;
  Ref<Node> Rect_BottomUnlockEffect;
  Ref<Node> Rect_BottomLuckEffect;
  // Its clips are named by the state it shows: "state1" for an unlock, "state2" for luck.
  Ref<ClipPlayer> Animator_Bottom;
  Ref<GameButton> GameButton_Buy;
  Ref<Node> Rect_Progress;  // Only on the level rows.
  Action m_BuyClick;
  bool listening_ = false;

  void ListenToBuy();
};

// The head of the levels, for level 0.
class BattlePassRewardsItem1 final : public BattlePassRewardsMarker {
 public:
  void SetData(const BattlePassData* battlePassData, Action buyClick);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Item1;
  Ref<Label> Text_Item2;
};

// One level: the paid reward, locked until the tier is bought, and the free one.
class BattlePassRewardsItem2 final : public BattlePassRewardsMarker {
 public:
  void SetData(const BattlePassData* battlePassData, BattlePassData::LevelRecord level,
               int receivedLevel, Action claimClick, Action buyClick, bool isLuckEffect);
  const BattlePassData::LevelRecord& BattlepassLevelInfo() const { return m_BattlepassLevelInfo; }
  void Describe(Fields& fields) override;

 private:
  void ListenToClicks();

  Ref<AwardItemScript1> AwardItem_1;
  Ref<Node> Rect_Lock1;
  Ref<Node> Rect_Received1;
  Ref<GameButton> GameButton_Received1;
  Ref<ClipPlayer> Animator_Received1;
  Ref<Node> Rect_AwardItemEffect1;
  Ref<AwardItemScript1> AwardItem_2;
  Ref<Node> Rect_Received2;
  Ref<GameButton> GameButton_Received2;
  Ref<ClipPlayer> Animator_Received2;
  Ref<Node> Rect_AwardItemEffect2;
  Ref<Node> Rect_Frame;
  Ref<Node> Rect_Claim;
  Ref<GameButton> GameButton_Claim;
  Ref<Label> Text_Level;
  Ref<Node> Rect_LevelEffect;
  Ref<Node> Rect_BottoEffect;

  BattlePassData::LevelRecord m_BattlepassLevelInfo;
  Action m_ClaimClick;
  bool clicks_ = false;
};
