/*
 * Draws the sign-in days as a list with their rewards, countdowns and claim buttons, and a pop-up
 * that shows the configured prizes. The list window asks the model for its days, fills recycled
 * cells with them and refreshes those cells when the model announces a change. Each cell then runs
 * on its own: it picks a look from the day's status and clock, and polls every 30th frame while a
 * countdown or a wait for an earlier day can still change that look. Claiming only sends a
 * request; the cell changes when the model's data does. The pop-up reads its prizes from
 * configuration and takes just the number of claimed days from the model.
 */
#include "activities/sign_in/sign_in_windows.h"

#include <charconv>
#include <string>
#include <vector>

#include "activities/model/drop_tokens.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/widgets/resources_item.h"
#include "config/config_extend.h"
#include "config/tables/conf_hero.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/ui/hero_display.h"
#include "items/model/drop_helper.h"
#include "items/ui/award_item.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "protocol/common.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/time_helper.h"

namespace {

SignInModel& SignIn() { return SignInModel::Instance(); }

int64_t Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

constexpr int kFramesBetweenCountDowns = 30;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kTitleKeyOffset = 3;  // Day 1 is titled by signIn7_4.
constexpr float kGemScale = 1.2F;
constexpr float kRewardFontSize = 60;
constexpr int kShowCount = 1;
constexpr int kTokenCell = 1;
constexpr int kItemCell = 2;
constexpr int kHeroCell = 3;
constexpr float kPopUpFontSize = -1;
constexpr int kFramesBeforeFigure = 3;

// Accepts a text only if the whole of it is one integer that fits an int: "12" gives 12, while
// "12a", " 12" and an empty text give nothing.
std::optional<int> ReadInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// ---- One day

void SignInDailyItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("_txtTitle", _txtTitle);
  fields("_txtGot", _txtGot);
  fields("_txtButtonState", _txtButtonState);
  fields("_btnFetch", _btnFetch);
  fields("_tranAwardParent", _tranAwardParent);
  fields("_scriptAwardItem", _scriptAwardItem);
  fields("goMask", goMask);
}

// Fills the cell for a day, and is called again each time the list reuses or refreshes it. A null
// day leaves the cell as it was.
void SignInDailyItem::SetData(SignInModel::Day info) {
  HOTFIX(this, info);
  if (!info) return;
  _data = std::move(info);
  // Must be set before UpdateState, which counts a locked day's wait from it.
  _current = SignIn().GetNextDailyInfo();
  _txtButtonState->GetNode().SetActive(false);
  UpdateState();
  UpdateAwardList();
  BindEventListener();
  // Removed before it is added, so a refilled cell is still called once a frame and not once for
  // each fill.
  RunTimer::Instance().OnUpdate.Remove(this, &SignInDailyItem::OnCountDown);
  RunTimer::Instance().OnUpdate.Add(this, &SignInDailyItem::OnCountDown);
  _txtButtonState->GetNode().SetActive(true);
}

void SignInDailyItem::UpdateState() {
  HOTFIX(this);
  goMask->SetActive(false);
  _txtGot->GetNode().SetActive(false);
  _btnFetch->GetNode().SetActive(false);
  // Both reasons to poll are dropped first; the branches below set again the one that applies, so
  // a reused cell keeps no countdown from the day it showed before.
  _timerLabel = nullptr;
  _waitsFor = nullptr;
  const msg::DSevenDailyInfo& day = *_data;
  switch (day.getStatus()) {
    case Status::Got:
      _txtGot->GetNode().SetActive(true);
      _txtGot->SetText(Tr("signIn7_12"));
      _btnFetch->SetButtonEnable(false);
      _txtButtonState->SetText("");
      goMask->SetActive(true);
      break;
    case Status::Locked:
      _btnFetch->GetNode().SetActive(true);
      _btnFetch->SetButtonEnable(false);
      // Besides giving the number, DaysUntil may set _waitsFor, which makes OnCountDown watch the
      // next day's opening.
      if (const int days = DaysUntil(day); days == 1) {
        _txtButtonState->SetText(Tr("signIn7_13_one", days));
      } else {
        _txtButtonState->SetText(Tr("signIn7_13", days));
      }
      break;
    case Status::Ready:
      _btnFetch->GetNode().SetActive(true);
      // A Ready day may still lie ahead: its button stays grey and shows the time left, and
      // setting _timerLabel tells OnCountDown to keep that text running.
      if (Now() < SignInModel::OpeningSecond(day)) {
        _txtButtonState->SetText(
            TimeHelper::ToTimeText4(static_cast<int>(SignInModel::OpeningSecond(day) - Now())));
        _timerLabel = _txtButtonState;
        _btnFetch->SetButtonEnable(false);
      } else {
        _txtButtonState->SetText(Tr("signIn7_11"));
        _btnFetch->SetButtonEnable(true);
      }
      break;
    default: _txtButtonState->SetText(""); break;
  }
  _txtTitle->SetText(Tr(Format("signIn7_{0}", day.getSn() + kTitleKeyOffset)));
}

// Measures the claim caption, the one-day caption and those for two up to `days`, so a list of 7
// days compares eight texts.
float SignInDailyItem::CaptionScale(int days) {
  HOTFIX_RETURN(this, days);
  std::vector<std::string> captions{Tr("signIn7_11"), Tr("signIn7_13_one", 1)};
  for (int wait = 2; wait <= days; ++wait) captions.push_back(Tr("signIn7_13", wait));
  return AlikeScale(*_txtButtonState, captions);
}

void SignInDailyItem::FitCaption(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> caption[] = {_txtButtonState};
  FitLabelsAlike(caption, scale);
}

// Whole days, counted from today: the days after the next one, plus the days still to wait for
// that next one while it is shut.
int SignInDailyItem::DaysUntil(const msg::DSevenDailyInfo& day) {
  HOTFIX_RETURN(this, day);
  // With no ready day to count from, the day's own number stands for the wait.
  if (!_current) return day.getSn();
  int days = day.getSn() - _current->getSn();
  if (const int64_t wait = SignInModel::OpeningSecond(*_current) - Now(); wait > 0) {
    // Part of a day counts as a whole one. For day 5, with day 3 next and 90,000 seconds away, the
    // difference of 2 gains (90,000 + 86,399) / 86,400 = 2 and gives 4; a wait of exactly 86,400
    // seconds would add 1.
    days += static_cast<int>((wait + kSecondsPerDay - 1) / kSecondsPerDay);
    _waitsFor = _current;
  }
  return days;
}

void SignInDailyItem::UpdateAwardList() {
  HOTFIX(this);
  // The old cells go before the drop is looked up, so a day whose drop is unknown shows no rewards
  // rather than those of the day before it.
  _tranAwardParent->DestroyChildren();
  const std::optional<msg::DDropInfo> drop = DropHelper::GetDropInfo(_data->getDroppId());
  if (!drop) return;
  for (const auto& [token, amount] : DropTokens::Of(*drop)) {
    CreateAwardItem(kTokenCell, token, static_cast<int>(amount),
                    token == DropTokens::kGems ? kGemScale : 1);
  }
  for (const msg::DBonus& bonus : drop->getBonus()) {
    CreateAwardItem(bonus.getType(), bonus.getAmountType(), bonus.getAmount(), 1);
  }
  // Runs after the last cell is made, since the common size depends on all the counts.
  AwardItemScript1::FitCountsAlike(*_tranAwardParent);
}

void SignInDailyItem::CreateAwardItem(int type, int itemId, int itemNum, float scale) {
  HOTFIX(this, type, itemId, itemNum, scale);
  const Ref<Node> cell = CanvasUIHelper::AddChild(_tranAwardParent, _scriptAwardItem);
  cell->SetActive(true);
  const Ref<AwardItemScript1> award = cell->Require<AwardItemScript1>();
  award->SetItemData(type, itemId, itemNum, scale, kShowCount, false, kRewardFontSize);
  // The gems' cell stands larger; its count reads as the others do.
  award->KeepCountSize();
}

// Clears both button events before adding to them, because every fill of a recycled cell comes
// through here.
void SignInDailyItem::BindEventListener() {
  HOTFIX(this);
  _btnFetch->onEnableClick().Clear();
  // The request names no day, so the claim does not depend on which cell sent it.
  _btnFetch->onEnableClick().Add(this, [] { Net::Send(msg::CSObtainSevenDailyReward(), true); });
  // A day not yet open says so when its grey button is tapped.
  _btnFetch->onUnEnableClick().Clear();
  _btnFetch->onUnEnableClick().Add(this, [] { TipManager::ShowErrorTip("signIn7_19"); });
  // A claimed day shows a label in the button's place; tapped, it says the day is claimed.
  UIEventListener::Get(Ref<Node>(&_txtGot->GetNode()))->onClick = {
      this, [] { TipManager::ShowErrorTip("seven_day_claimed_tips"); }};
}

// A countdown rewrites its own caption, while a locked day just waits for _waitsFor to open. With
// neither set, a call ends at the first test.
void SignInDailyItem::OnCountDown() {
  HOTFIX(this);
  if ((!_timerLabel && !_waitsFor) || Clock::Frame() % kFramesBetweenCountDowns != 0) return;
  if (!_timerLabel) {
    // Once the next day opens, this one is that much nearer.
    if (SignInModel::IsOpen(*_waitsFor)) UpdateState();
    return;
  }
  const int64_t opening = SignInModel::OpeningSecond(*_data);
  if (Now() < opening) {
    _timerLabel->SetText(TimeHelper::ToTimeText4(static_cast<int>(opening - Now())));
    return;
  }
  // The opening has been reached, so this swaps the time for the claim caption and enables the
  // button, after which the cell needs no more frames.
  UpdateState();
  RunTimer::Instance().OnUpdate.Remove(this, &SignInDailyItem::OnCountDown);
  _timerLabel = nullptr;
}

// ---- The list

void Window_SignIn::OnInit() {
  HOTFIX(this);
  Bind(list_, "ScrollView");
  tips_ = Child("ScrollView/img_banner/Image/btnTips");
  OnClick("Rect_Top/GameButton_Close", &Window_SignIn::OnCloseClick);
  OnClick(tips_, &Window_SignIn::OnTipsClick);
  SetIcon(Child<Image>("Rect_Top/Rect_Gem/Image_Gem"), IconType::Token, "icon_resource_gem",
          &NeedUnload());
  SetIcon(Child<Image>("Rect_Top/Rect_Food/Image_Food"), IconType::Token, "icon_resource_food",
          &NeedUnload());
  SetIcon(Child<Image>("Rect_Top/Rect_Mineral/Image_Mineral"), IconType::Token,
          "icon_resource_iron", &NeedUnload());
}

void Window_SignIn::OnTipsClick() {
  HOTFIX(this);
  TipManager::ShowCommonTip("", Tr("signIn7_3"), tips_->WorldPosition(), 0.5F, false);
}

void Window_SignIn::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::UPDATE_DAILY_INFO, &Window_SignIn::UpdateDailyInfo);
  FillDailyList();
  UpdateResources();
  // Started after the list is filled, because the jump needs its rows.
  StartRoutine(WhileOpen(), JumpToCanGotDaily());
}

void Window_SignIn::FillDailyList() {
  HOTFIX(this);
  const SignInModel::Days* days = SignIn().SevenDailyInfos();
  if (!days) return LogUtil::LogError("没有接受到服务器的签到数据");
  // The list is built once; a later opening of the same window only corrects the count and redraws
  // the cells.
  if (list_->IsInitialized()) {
    list_->SetCount(static_cast<int>(days->size()), false);
    return list_->Refresh();
  }
  list_->Init<SignInDailyItem>(static_cast<int>(days->size()), "Item",
                               {this, &Window_SignIn::FillDay});
}

void Window_SignIn::FillDay(SignInDailyItem& cell, int index) {
  HOTFIX(this, cell, index);
  const SignInModel::Days* shown = SignIn().SevenDailyInfos();
  // The model's list is read afresh for each cell and may be shorter than the count the list was
  // given, so the index is checked here.
  if (!shown || index >= std::ssize(*shown)) return;
  cell.SetData(shown->at(index));
  // A negative scale means not measured yet. The first cell filled measures for all of them, and
  // it needs its data set before that.
  if (caption_scale_ < 0) caption_scale_ = cell.CaptionScale(static_cast<int>(shown->size()));
  cell.FitCaption(caption_scale_);
}

void Window_SignIn::UpdateResources() {
  HOTFIX(this);
  for (const std::string_view counter :
       {"Rect_Top/Rect_Gem", "Rect_Top/Rect_Mineral", "Rect_Top/Rect_Food"}) {
    Child<ResourcesItem>(counter)->UpdateValue();
  }
}

Routine Window_SignIn::JumpToCanGotDaily() {
  co_await EndOfFrame();
  if (!list_) co_return;
  // Rows start at 0 and day numbers at 1, so day 3 jumps to row 2; this relies on the days being
  // listed in order without gaps.
  if (const SignInModel::Day next = SignIn().GetNextDailyInfo())
    list_->JumpTo(next->getSn() - 1, 0);
}

void Window_SignIn::UpdateDailyInfo() {
  HOTFIX(this);
  if (list_->IsInitialized()) list_->Refresh();
}

void Window_SignIn::OnCloseClick() {
  HOTFIX(this);
  WindowManager::HideWindow(Id());
}

void Window_SignIn::OnClose() {
  HOTFIX(this);
  Unlisten(ApplicationCMD::UPDATE_DAILY_INFO, {this, &Window_SignIn::UpdateDailyInfo});
}

// ---- The pop-up

void Window_SignInPop::OnInit() {
  HOTFIX(this);
  InitComponent();
}

void Window_SignInPop::InitComponent() {
  HOTFIX(this);
  OnClick("btn_confirm", &Window_SignInPop::OnConfirmClick);
  OnClick("btn_close", &Window_SignInPop::OnCloseClick);
  Bind(stock_, "txt_stock");
  Bind(main_item_, "MainItem");
  Bind(hero_, "HeroPos");
  sub_items_ = Child("Rect_Reward")->GetAllInChildren<AwardItemScript1>();
}

void Window_SignInPop::OnOpen() {
  HOTFIX(this);
  const std::optional<SignInModel::Days> got = SignIn().GetGotDailyInfos();
  // Before the first push there is no list of claimed days, and the text then shows 0.
  stock_->SetText(Tr("signIn7_17", got ? got->size() : 0));
  FillAwardList();
}

void Window_SignInPop::FillAwardList() {
  HOTFIX(this);
  if (const std::optional<int> hero = ReadInteger(ConfigExtend::GetString("SIGNIN7_HERO"))) {
    main_item_->SetItemData(kHeroCell, *hero, 1, 1, kShowCount, false, kPopUpFontSize);
    StartRoutine(WhileOpen(), LoadSkeleton(*hero));
  }
  // Both texts are kept in named variables because the split pieces are views into them and are
  // read throughout the loop below.
  const std::string id_text = ConfigExtend::GetString("SIGNIN7_ITEM");
  const std::string count_text = ConfigExtend::GetString("SIGNIN7_ITEMNUMBER");
  const std::vector<std::string_view> ids = Split(id_text, ',');
  const std::vector<std::string_view> counts = Split(count_text, ',');
  for (size_t i = 0; i < sub_items_.size(); ++i) {
    // Ids and counts are paired by position. With ids "101,102" and counts "5", cell 0 shows five
    // of 101, and cell 1 lacks a count, so it is hidden and logged. Entries beyond the last cell
    // are ignored.
    const std::optional<int> id = i < ids.size() ? ReadInteger(ids[i]) : std::nullopt;
    const std::optional<int> count = i < counts.size() ? ReadInteger(counts[i]) : std::nullopt;
    sub_items_[i]->GetNode().SetActive(id && count);
    if (!id || !count) {
      LogUtil::LogError(
          Format("SIGNIN7_ITEM and SIGNIN7_ITEMNUMBER name no reward for cell {0}", i));
      continue;
    }
    sub_items_[i]->SetItemData(kItemCell, *id, *count, 1, kShowCount, false, kPopUpFontSize);
  }
}

// Lets three frames pass before it sets the hero's figure. It is started with WhileOpen, so the
// wait is bound to the window being open.
Routine Window_SignInPop::LoadSkeleton(int mainItemId) {
  for (int frame = 0; frame < kFramesBeforeFigure; ++frame) {
    co_await EndOfFrame();
    co_await NextFrame();
  }
  hero_->SetData(ConfHero::Get(mainItemId));
}

void Window_SignInPop::OnConfirmClick() {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::Window_SignIn);
}

void Window_SignInPop::OnCloseClick() {
  HOTFIX(this);
  WindowManager::HideWindow(Id());
}

// The queue is checked here and not in OnCloseClick, so that it does not depend on which way the
// pop-up was closed.
void Window_SignInPop::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}
