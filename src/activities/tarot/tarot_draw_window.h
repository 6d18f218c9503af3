// The tarot's cards: the chosen rewards face up until they are dealt, then face down, each key
// turning one. Keys come from the day's gem tasks and from videos; the bar shows the way to the
// next task.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "activities/tarot/tarot_select_window.h"
#include "engine/animation/tween.h"
#include "engine/scene/routine.h"
#include "protocol/common.pb.h"
#include "ui/framework/ui_window.h"

class ClipPlayer;
class Image;
class TarotDrawCardItem;

// The gems the day brought since the player last saw the bar move; its button flies them there.
class Window_TarotGainDiamond final : public UIWindow {
 public:
  struct Param {
    int dayGainDiamond = 0;
    int lastDiamond = 0;
    Vec2 targetPos;
    Callback<void(const Param&)> action;
  };

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBack() override;
  void OnClickOK();
  void FlyCallback();
  void FlyEndCallback();

  Param param;
  Ref<Node> diamondTf;
  Ref<Label> Text_Diamond;
  Ref<GameButton> GameButton_OK;
  int flayCount = -1;
};

class Window_TarotDrawCard final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

  // Where a gem amount stands on the ladder of tasks, each counted on top of those before it.
  struct TaskState {
    int finishTaskNum = 0;
    int sumTaskNum = 0;
    int remainDiamond = 0;
    int needDiamond = 0;
  };
  static TaskState GetDiamondTaskState(int diamondCount);
  // The highlight's pause after step `curIndex` of `totalIndex`: longer towards the end.
  static float calIntervalTime(int curIndex, float initTime, float changeTime, int totalIndex);

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBack() override;
  void OnUpdate();

  std::string AnimName() const;
  void RefreshTokenUI();
  void SetInfo(bool checkGainDiamond);
  void SetDiamondTasks(bool checkGainDiamond);
  // How long the count-up from `lastDiamond` lasts, and where it ends.
  float GetDiamondTaskTweenDuration(int lastDiamond, int dayGainDiamond, int& targetGainDiamond);
  void ShowGainedGems(const Window_TarotGainDiamond::Param& param);
  void GainDiamondCallback(const Window_TarotGainDiamond::Param& param);
  void SetDiamondTaskInfo(float value);
  void SetFlopKeyInfo(int finishTaskNum);
  void SetRewardItemList();
  void RefreshTarotInfo(bool checkGainDiamond);
  void FinishCountUp();
  int GetItemKey(int pos) const { return pos + selectCount * 100; }
  void SetEndTime();
  void SetAdCDTime();
  void UpdateADStatus();
  void ResetAnimToStart();
  void ResetAnimToStart2();
  float GetShuffleAnimTime() const;
  void TarotShuffle();
  void TarotOpen(const Payload& data);
  void PlayMove();
  void PlayDrawCard();
  void PlayeGetReward();
  std::string LostText(const msg::DDropInfo& paid) const;
  void AdPlayFinish();
  void OnGetAdRewardSuccess(int type);
  void AdGetRewardTweener();
  void ResetAdRewardTweener();
  void SetLock(bool locked);
  // While the cards are dealt the video and turn buttons are grey, and a tap says why.
  void SetDealing(bool dealing);
  void OnClickWhileLocked();

  void OnClickStart();
  void OnClickFlop();
  void OnClickRecord();
  void OnClickPlay();
  void OnClickUnEnablePlay();
  void OnCloseUI();

  TarotTopBar top_;
  Ref<Node> BigAdRectTrancform;
  Ref<Node> resetTimePill;  // the count-down's own place at the top
  Ref<Label> Text_EndTime, Text_ResetTime, Text_FlopDesc, Text_StartDesc, Text_PlayCount, Text_Play,
      Text_CD, Text_PlayNum, Text_FlopCount, Text_DiamondState, Text_DiamondDesc, Text_AdDesc;
  Ref<GameButton> GameButton_Close, GameButton_Record, GameButton_Start, GameButton_Play,
      GameButton_Flop;
  Ref<Node> SceneObject_StartGroup, SceneObject_FlopGroup, Sceneobject_Complete,
      SceneObject_PlayRotator, effectObj, flopKeyTargetTf, SceneObject_Slider, diamondTargetTf,
      flopKeyStartTf, lockGo;
  Ref<Image> Image_keyIcon;
  Ref<Slider> Slider_Diamond;
  Ref<ClipPlayer> shuffleAnim;

  int selectCount = 0;
  Ref<Node> tarotDrawCardGroup;
  std::map<int, Ref<TarotDrawCardItem>> drawCardItemDict;
  std::map<int, int> alreadyGetReward;
  int rewardPos = 0;
  Ref<Node> transImg;
  Tween mSequence;
  std::optional<msg::DDropInfo> cardDropInfo;
  std::string cardLostText;  // What of the turned card's food or iron found no room.
  Tween currentTweener;
  bool dealing_ = false;
  bool diamonShowResetTime = false;
  int lastFinishTaskNum = 0;
  int remainFlopKeyCount = 0;
  // The gems' notice that waits for the player to rest.
  std::optional<Window_TarotGainDiamond::Param> gainedGems;
  RoutineHandle showingGainedGems;
};
