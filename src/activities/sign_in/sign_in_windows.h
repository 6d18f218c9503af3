// The seven-day sign-in: the list of days, where the open one is claimed, and the pop-up that
// advertises it at login.
#pragma once

#include "activities/sign_in/sign_in_model.h"
#include "ui/framework/ui_window.h"

class AwardItemScript1;
class GameButton;
class HeroDisplayHandle;
class Label;
class VirtualList;

// One day of the list.
class SignInDailyItem final : public Component {
 public:
  using Status = SignInModel::Status;

  void SetData(SignInModel::Day info);
  void Describe(Fields& fields) override;
  // The days' captions are drawn at one size: the scale that the longest of the captions of a
  // week of `days` needs in this day's button, found once when the list is filled, and each day's
  // caption then drawn at it.
  float CaptionScale(int days);
  void FitCaption(float scale);

 private:
  void BindEventListener();
  void UpdateAwardList();
  void CreateAwardItem(int type, int itemId, int itemNum, float scale);
  void UpdateState();
  int DaysUntil(const msg::DSevenDailyInfo& day);
  void OnCountDown();  // Every frame, until the day opens.

  Ref<Label> _txtTitle;
  Ref<Label> _txtGot;
  Ref<Label> _txtButtonState;
  Ref<GameButton> _btnFetch;
  Ref<Node> _tranAwardParent;
  Ref<Node> _scriptAwardItem;  // Hidden; the reward cells are copies of it.
  Ref<Node> goMask;

  SignInModel::Day _data;
  SignInModel::Day _current;
  Ref<Label> _timerLabel;  // While the day counts down to its opening.
  // A later day counts the days after the next one, and while that next day is still shut the
  // wait for it too, until it opens.
  SignInModel::Day _waitsFor;
};

class Window_SignIn final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void OnTipsClick();
  void FillDailyList();
  void FillDay(SignInDailyItem& cell, int index);
  void UpdateResources();
  Routine JumpToCanGotDaily();
  void UpdateDailyInfo();
  void OnCloseClick();

  Ref<VirtualList> list_;
  Ref<Node> tips_;
  float caption_scale_ = -1;
};

class Window_SignInPop final : public UIWindow {
 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void InitComponent();
  void OnCloseClick();
  void OnConfirmClick();
  void FillAwardList();
  Routine LoadSkeleton(int mainItemId);

  Ref<Label> stock_;
  Ref<AwardItemScript1> main_item_;
  Ref<HeroDisplayHandle> hero_;
  std::vector<Ref<AwardItemScript1>> sub_items_;
};
