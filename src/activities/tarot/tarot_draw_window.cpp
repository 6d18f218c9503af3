/*
 * Runs the window where tarot cards are dealt and turned, and the small notice that sends the
 * day's gems flying to its bar. A tap on start or turn just sends a request; the answer arrives as
 * an event, and TarotShuffle or TarotOpen then plays the animation and repaints from
 * ActivityModel. Keys for turning cards come from finished gem tasks and watched videos. The gem
 * count-up and the flight of a video's key share one tween handle, so a tap can finish whichever
 * it holds. SetRewardItemList must run before the clip is named or the walk is built: it sets the
 * row's size and marks the turned slots.
 */
#include "activities/tarot/tarot_draw_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "activities/model/activity_model.h"
#include "activities/tarot/tarot_cells.h"
#include "assets/icons/icon_dictionaries.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_tarot_animation.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/payload.h"
#include "engine/controls/button.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/ui/resource_harvest_manager.h"
#include "net/net.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_net_manager.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/engine_util.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

ActivityModel& Activities() { return ActivityModel::Instance(); }
using State = ActivityModel::TarotState;

// At 60 frames a second this gives six checks a second, enough for countdowns shown in whole
// seconds.
constexpr int kFramesBetweenChecks = 10;
// With less than this left of the activity or of its day, SetEndTime closes the window instead of
// painting a countdown.
constexpr int kLeastSecondsLeft = 2;
// Stands in for the clip's length when none is found for the row's size, so that the lock set for
// the deal is still lifted.
constexpr float kShuffleWithoutClip = 4.6F;
constexpr int kWalkFromFaceDown = 3;  // Fewer face-down cards are flipped at once.
constexpr float kWalkStep = 0.01F;
constexpr float kWalkPause = 0.15F;
constexpr float kRewardDelay = 0.7F;
constexpr float kBigKeyScale = 3;
constexpr float kBigKeyFlight = 1;
constexpr int kFlyingGems = 4;
constexpr int kResourceReward = 1;
constexpr int kFoodSn = 2;
constexpr int kIronSn = 3;

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
// The model keeps its end times in milliseconds while Now() counts seconds, hence the factor. A
// moment already past gives a negative number, and a far one is held at the limit of int.
int SecondsTo(int64_t ms) { return SaturateCast<int>(static_cast<double>(ms) * 0.001 - Now()); }

bool Done() { return Activities().currentFlopCount >= Activities().sumFlopCount; }
bool VideosLeft() { return Activities().currentPlayAdvertCount < Activities().sumPlayAdvertCount; }
bool VideoReady() {
  return AdManager::Instance().IsReady(ApplicationModel::Instance().GetMopubId(AdType::Tarot));
}

// Accepts a null node, which matters for parts that exist only at times, such as transImg before
// the first walk. A node already in the wanted state is left alone.
void ShowNode(const Ref<Node>& node, bool shown) {
  if (node && node->IsActive() != shown) node->SetActive(shown);
}

// Unlike ShowNode this follows the reference without a test, so the component must have been bound
// in OnInit.
template <class T>
void ShowOf(const Ref<T>& component, bool shown) {
  Node& node = component->GetNode();
  if (node.IsActive() != shown) node.SetActive(shown);
}

// The card at `pos` has been turned and its reward is known.
bool Turned(int pos) {
  const std::vector<int32_t>& open = Activities().openSns;
  // Positions count from 1 while the list counts from 0. An entry of 0 is a card still face down,
  // and a list shorter than the row means the same for the positions beyond its end.
  return pos >= 1 && pos <= static_cast<int>(open.size()) && open.at(pos - 1) > 0;
}

}  // namespace

// ---- The gems of the day

void Window_TarotGainDiamond::OnInit() {
  HOTFIX(this);
  diamondTf = Child("Diamond");
  Bind(Text_Diamond, "Diamond/Text");
  Bind(GameButton_OK, "GameButton_OK");
  OnClick(GameButton_OK, &Window_TarotGainDiamond::OnClickOK);
}

void Window_TarotGainDiamond::OnOpen() {
  HOTFIX(this);
  param = DataAs<Param>();
  // Shows the gain since the bar last moved, not the day's sum: 350 gained today with 200 already
  // shown gives x150.
  Text_Diamond->SetText(FormatShown("x{0}", param.dayGainDiamond - param.lastDiamond));
  // -1 means the gems have not been sent yet; 0 or more means they are on their way, and from then
  // on the number counts the calls of FlyCallback.
  flayCount = -1;
}

// A second tap while the gems fly starts nothing more. The window stays until the last one lands,
// but the player is done with it: a tap or the back key meanwhile goes to the cards beneath.
void Window_TarotGainDiamond::OnClickOK() {
  HOTFIX(this);
  if (flayCount >= 0) return;
  flayCount = 0;
  ResourceHarvestManager::Instance().Play(diamondTf->WorldPosition(), param.targetPos,
                                          IconType::Token, "icon_resource_gem", kFlyingGems,
                                          {this, &Window_TarotGainDiamond::FlyCallback},
                                          {this, &Window_TarotGainDiamond::FlyEndCallback});
  Dismiss();
}

void Window_TarotGainDiamond::FlyCallback() {
  HOTFIX(this);
  // The first call starts the bar's count-up through the action given by the card window; later
  // ones just add to the count, so that several gems do not start several count-ups.
  if (flayCount++ == 0) EventHelper::Do(param.action, param);
}

void Window_TarotGainDiamond::FlyEndCallback() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_TarotGainDiamond);
}

// ---- The cards

Window_TarotDrawCard::TaskState Window_TarotDrawCard::GetDiamondTaskState(int diamondCount) {
  HOTFIX_RETURN(nullptr, diamondCount);
  TaskState state;
  const std::vector<int32_t>& tasks = Activities().diamondTaskList;
  state.sumTaskNum = static_cast<int>(tasks.size());
  // Each entry is the size of one task, not a running sum, so finished tasks are taken off the
  // amount on the way. With tasks 100, 200, 300 and 250 gems, the first is finished, 150 remain,
  // and the result reads 150 of 200. An amount that exactly meets a task finishes it. When the
  // loop runs out, needDiamond is left unset, which the callers read as everything done.
  for (const int32_t task : tasks) {
    if (diamondCount < task) {
      state.remainDiamond = diamondCount;
      state.needDiamond = task;
      return state;
    }
    ++state.finishTaskNum;
    diamondCount -= task;
  }
  return state;
}

float Window_TarotDrawCard::calIntervalTime(int curIndex, float initTime, float changeTime,
                                            int totalIndex) {
  HOTFIX_RETURN(nullptr, curIndex, initTime, changeTime, totalIndex);
  // A row of no steps would divide by zero, so the total counts as at least 1.
  const auto angle = static_cast<float>(std::numbers::pi * curIndex / std::max(totalIndex, 1));
  // The pause is shortest where the angle reaches 1, about a third of the way, and then grows to
  // the end. With 0.15 for both times it dips to 0.075 seconds and the last step waits about 0.19,
  // so the walk visibly slows before it stops.
  return initTime - changeTime / 2 * std::cos(angle - 1);
}

void Window_TarotDrawCard::OnInit() {
  HOTFIX(this);
  top_.Bind(*this, WindowType::Window_TarotDrawCard);
  BigAdRectTrancform = Child("BigIcon");
  Bind(Text_EndTime, "Rect_Top/Title/Rect_EndTime/Image_Bg/Layout_Time/Text");
  Bind(Text_ResetTime, "Rect_Top/SubTitle/Rect_ResetTime/Image_Bg/Layout_Time/Text");
  resetTimePill = Child("Rect_Top/SubTitle/Rect_ResetTime");
  Bind(GameButton_Record, "Rect_Top/SubTitle/GameButton_Record");
  Bind(Text_FlopDesc, "Rect_Top/SubTitle/Text_FlopDesc");
  Bind(GameButton_Close, "Rect_Top/GameButton_Close");
  SceneObject_StartGroup = Child("Rect_Bottom/StartGroup");
  SceneObject_FlopGroup = Child("Rect_Bottom/FlopGroup");
  Bind(GameButton_Start, "Rect_Bottom/StartGroup/GameButton_Start");
  Bind(Text_StartDesc, "Rect_Bottom/StartGroup/Text_StartDesc");
  Sceneobject_Complete = Child("Rect_Bottom/FlopGroup/Text_Complete");
  Bind(GameButton_Play, "Rect_Bottom/FlopGroup/GameButton_Play");
  SceneObject_PlayRotator = Child("Rect_Bottom/FlopGroup/GameButton_Play/Rotator");
  Bind(Text_PlayCount, "Rect_Bottom/FlopGroup/GameButton_Play/Count");
  Bind(Text_Play, "Rect_Bottom/FlopGroup/GameButton_Play/Text_Play");
  Bind(Text_CD, "Rect_Bottom/FlopGroup/GameButton_Play/Text_CD");
  Bind(Text_PlayNum, "Rect_Bottom/FlopGroup/GameButton_Play/Num");
  Bind(Image_keyIcon, "Rect_Bottom/FlopGroup/GameButton_Play/Icon");
  Bind(GameButton_Flop, "Rect_Bottom/FlopGroup/GameButton_Flop");
  Bind(Text_FlopCount, "Rect_Bottom/FlopGroup/GameButton_Flop/Count");
  effectObj = Child("Rect_Bottom/FlopGroup/GameButton_Flop/box_effect_reward_light_blue");
  flopKeyTargetTf = Child("Rect_Bottom/FlopGroup/GameButton_Flop/Icon");
  SceneObject_Slider = Child("Rect_Bottom/FlopGroup/Rect_Slider");
  Bind(Slider_Diamond, "Rect_Bottom/FlopGroup/Rect_Slider/Slider_Diamond");
  Bind(Text_DiamondState, "Rect_Bottom/FlopGroup/Rect_Slider/Text_DiamondState");
  diamondTargetTf = Child("Rect_Bottom/FlopGroup/Rect_Slider/Image_Diamond");
  flopKeyStartTf = Child("Rect_Bottom/FlopGroup/Rect_Slider/Image_Icon");
  Bind(Text_DiamondDesc, "Rect_Bottom/FlopGroup/Text_GainDiamondDesc");
  Bind(Text_AdDesc, "Rect_Bottom/FlopGroup/Text_AdDesc");
  lockGo = Child("Lock");
  Bind(shuffleAnim, "Rect_Middle");
  ResourceHarvestManager::Instance().SetTarotTarget(top_.foodBtn->GetNode(),
                                                    top_.ironBtn->GetNode());

  OnClick(top_.foodBtn, [this] { top_.OnClickFood(); });
  OnClick(top_.ironBtn, [this] { top_.OnClickIron(); });
  OnClick(top_.GameButton_Gem, [this] { top_.OnGemClick(); });
  OnClick(top_.GameButton_GemAdd, [this] { top_.OnGemAddClick(); });
  OnClick(top_.GameButton_Tip, [this] { top_.OnClickTip(); });
  OnClick(GameButton_Close, &Window_TarotDrawCard::OnCloseUI);
  OnClick(GameButton_Start, &Window_TarotDrawCard::OnClickStart);
  OnClick(GameButton_Record, &Window_TarotDrawCard::OnClickRecord);
  OnClick(GameButton_Play, &Window_TarotDrawCard::OnClickPlay);
  On(GameButton_Play->onUnEnableClick(), &Window_TarotDrawCard::OnClickUnEnablePlay);
  OnClick(GameButton_Flop, &Window_TarotDrawCard::OnClickFlop);
  // A grey turn button leads to the same handler, which finds the reason for the refusal and shows
  // it.
  On(GameButton_Flop->onUnEnableClick(), &Window_TarotDrawCard::OnClickFlop);
  On(lockGo->Require<Button>()->on_click, &Window_TarotDrawCard::OnClickWhileLocked);
}

// The clip is chosen by selectCount, so SetRewardItemList must have filled that in before the name
// is used.
std::string Window_TarotDrawCard::AnimName() const {
  HOTFIX_RETURN(this);
  return Format("Window_TarotDrawCard_{0}", selectCount);
}

// The order matters: leftovers of an earlier visit are cleared first, and the row is filled before
// ResetAnimToStart, which needs its size to find the clip. SetInfo gets true so that gems gained
// since the last visit are announced now.
void Window_TarotDrawCard::OnOpen() {
  HOTFIX(this);
  ResetAdRewardTweener();
  ShowNode(transImg, false);
  RefreshTokenUI();
  SetEndTime();
  SetInfo(true);
  SetRewardItemList();
  ResetAnimToStart();
  SetAdCDTime();
  SetLock(false);
  SetDealing(false);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_TarotDrawCard::RefreshTokenUI);
  Listen(ApplicationCMD::TarotShuffle, &Window_TarotDrawCard::TarotShuffle);
  Listen<Payload>(ApplicationCMD::TarotOpen, &Window_TarotDrawCard::TarotOpen);
  Listen<Payload>(ApplicationCMD::START_GET_REWARD_VIDEO,
                  [this](const Payload&) { AdPlayFinish(); });
  Listen<int>(ApplicationCMD::GET_AD_REWARD_SUCCESS, &Window_TarotDrawCard::OnGetAdRewardSuccess);
  On(RunTimer::Instance().OnUpdate, &Window_TarotDrawCard::OnUpdate);
}

void Window_TarotDrawCard::OnClose() {
  HOTFIX(this);
  // Left while the gems still fly, their window goes with the cards.
  WindowManager::HideWindow(WindowType::Window_TarotGainDiamond);
  ShowNode(transImg, false);
  ResetAnimToStart();
  ResetAdRewardTweener();
  ShowNode(tarotDrawCardGroup, false);
  currentTweener.Kill();
}

void Window_TarotDrawCard::OnCloseUI() {
  HOTFIX(this);
  if (mSequence.IsActive()) mSequence.Complete();
  WindowManager::HideWindow(WindowType::Window_TarotRewardsRecord);
  WindowManager::HideWindow(WindowType::Window_TarotDrawCard);
}

void Window_TarotDrawCard::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kFramesBetweenChecks != 0) return;
  // This regular call is also what closes an open window once the activity or its day runs out.
  SetEndTime();
  SetAdCDTime();
  UpdateADStatus();
}

void Window_TarotDrawCard::SetLock(bool locked) {
  HOTFIX(this, locked);
  ShowNode(lockGo, locked);
}

void Window_TarotDrawCard::SetDealing(bool dealing) {
  HOTFIX(this, dealing);
  dealing_ = dealing;
  // Ending the deal does not bring the buttons back by itself. The caller repaints afterwards, and
  // SetFlopKeyInfo and UpdateADStatus then decide from the keys and the videos whether they are
  // enabled.
  if (!dealing) return;
  GameButton_Play->SetButtonEnable(false);
  GameButton_Flop->SetButtonEnable(false);
  ShowNode(effectObj, false);
}

// The lock refuses every tap while the cards are dealt; it says so, as the grey buttons under it
// would.
void Window_TarotDrawCard::OnClickWhileLocked() {
  HOTFIX(this);
  if (dealing_) TipManager::ShowErrorTip("tarot_suit_dealing_txt");
}

void Window_TarotDrawCard::SetEndTime() {
  HOTFIX(this);
  const int left = SecondsTo(Activities().tarotEndTime);
  const int dayLeft = SecondsTo(Activities().tarotDayEndTime);
  if (left < kLeastSecondsLeft || dayLeft < kLeastSecondsLeft || !Activities().TarotSwitch())
    return OnCloseUI();
  Text_EndTime->SetText(Tr("summon_main_panel_desc_002", TimeHelper::ToTimeText4(left)));
  const std::string reset = Tr("tarot_suit_reset_in_txt_002", TimeHelper::ToTimeText4(dayLeft));
  Text_ResetTime->SetText(reset);
  // The same label otherwise holds the task text, so whoever sets diamonShowResetTime calls
  // SetEndTime right after it; without that the old text would stay until the next check.
  if (diamonShowResetTime) (Activities().isOnlyAd ? Text_AdDesc : Text_DiamondDesc)->SetText(reset);
  // Once the description under the bar counts down to the new cards, the top leaves it to that.
  ShowNode(resetTimePill, !diamonShowResetTime || Activities().tarotState == State::Select);
}

// Paints the texts and buttons for the current state of the tarot. Before the deal it shows the
// start group and stops there, leaving the keys and the bar untouched. checkGainDiamond says
// whether new gems may raise their notice; the shuffle passes false while the cards are still
// moving.
void Window_TarotDrawCard::SetInfo(bool checkGainDiamond) {
  HOTFIX(this, checkGainDiamond);
  ActivityModel& tarot = Activities();
  ShowNode(BigAdRectTrancform, false);
  Text_FlopDesc->SetText(
      Tr("tarot_suit_flopped_time_txt", tarot.currentFlopCount, tarot.sumFlopCount));
  if (tarot.tarotState == State::Select) {
    ShowNode(SceneObject_StartGroup, true);
    ShowNode(SceneObject_FlopGroup, false);
    // The last number is the share of turns that videos do not cover: 8 turns with 3 videos leave
    // 5.
    Text_StartDesc->SetText(Tr("tarot_suit_flop_desc", tarot.sumFlopCount, tarot.sumPlayAdvertCount,
                               tarot.sumFlopCount - tarot.sumPlayAdvertCount));
    return;
  }
  ShowNode(SceneObject_StartGroup, false);
  ShowNode(SceneObject_FlopGroup, true);
  if (tarot.isOnlyAd) {
    ShowNode(SceneObject_Slider, false);
    ShowOf(Text_DiamondDesc, false);
    ShowOf(Text_AdDesc, true);
    Text_AdDesc->SetText(Tr("tarot_suit_task_video_txt", tarot.currentPlayAdvertCount,
                            tarot.sumPlayAdvertCount, tarot.sumPlayAdvertCount,
                            tarot.sumPlayAdvertCount));
    // With videos alone there are no gem tasks to count, so the keys are the videos watched less
    // the turns made.
    SetFlopKeyInfo(0);
    diamonShowResetTime = Done();
    if (diamonShowResetTime) SetEndTime();
  } else {
    SetDiamondTasks(checkGainDiamond);
  }
  ShowNode(Sceneobject_Complete, Done());
  ShowOf(GameButton_Play, !Done());
  ShowOf(GameButton_Flop, !Done());
  if (VideosLeft()) {
    Text_PlayCount->SetText(
        "x" + NumHelper::WholeNumber(tarot.sumPlayAdvertCount - tarot.currentPlayAdvertCount));
    UpdateADStatus();
  } else {
    GameButton_Play->SetButtonEnable(false);
    ShowOf(Text_PlayCount, false);
    ShowNode(SceneObject_PlayRotator, false);
  }
}

// Paints the bar at the amount the player last saw it reach, not at today's, so that the gain can
// be counted up before their eyes. The difference is handed to the gems' notice, which starts that
// count-up.
void Window_TarotDrawCard::SetDiamondTasks(bool checkGainDiamond) {
  HOTFIX(this, checkGainDiamond);
  ShowNode(SceneObject_Slider, true);
  ShowOf(Text_DiamondDesc, true);
  ShowOf(Text_AdDesc, false);
  const auto day = static_cast<int>(Activities().dayGainDiamond);
  const int last = Activities().GetLastPlayAnimDiamond();
  // The remembered amount may be above today's, as when the day's gems start again from a lower
  // number; the bar then shows today's.
  const int shown = std::min(last, day);
  const TaskState seen = GetDiamondTaskState(shown);
  // Set before SetDiamondTaskInfo, which compares against it. Tasks already finished at the shown
  // amount are thus no news and send no key flying.
  lastFinishTaskNum = seen.finishTaskNum;
  const int doneNow = GetDiamondTaskState(day).finishTaskNum;
  SetDiamondTaskInfo(static_cast<float>(shown));
  // Measured on today's real amount, not the shown one, so the countdown may appear while the bar
  // still has a way to go. It comes after SetDiamondTaskInfo, which writes the same label.
  diamonShowResetTime = doneNow >= static_cast<int>(Activities().diamondTaskList.size());
  if (diamonShowResetTime) SetEndTime();
  // A bar that was already full the last time has nothing left to count, so further gems raise no
  // notice.
  if (last < day && seen.needDiamond >= 1 && checkGainDiamond) {
    ShowGainedGems(Window_TarotGainDiamond::Param{
        .dayGainDiamond = day,
        .lastDiamond = shown,
        .targetPos = diamondTargetTf->WorldPosition(),
        .action = {this, &Window_TarotDrawCard::GainDiamondCallback}});
  }
}

// The gems' notice comes by itself, as the cards are dealt, turned or paid by a video: it waits
// over the cards until the player has rested, so that it never comes up under a tap meant for one
// of their buttons, and takes no press in its first moment.
void Window_TarotDrawCard::ShowGainedGems(const Window_TarotGainDiamond::Param& param) {
  HOTFIX(this, param);
  gainedGems = param;
  // One waiting routine is enough. A later gain has just replaced gainedGems above, and the
  // routine reads it when its wait ends, so the notice shows the newest amounts.
  if (showingGainedGems.IsRunning()) return;
  showingGainedGems = StartRoutine(WhileOpen(), [this]() -> Routine {
    co_await Until([this] {
      return WindowManager::CurrentWindow() == Id() && MessageQueueManager::PlayerIsAtRest();
    });
    // Taken after the wait, not before it, and emptied in the same step. The value is there
    // because it is stored before the routine starts.
    const Window_TarotGainDiamond::Param due = *std::exchange(gainedGems, {});
    // The gems of a notice that was already seen have flown meanwhile.
    if (Activities().GetLastPlayAnimDiamond() >= due.dayGainDiamond) co_return;
    const WindowNavigator::Unasked unasked;
    WindowManager::ShowWindow(WindowType::Window_TarotGainDiamond, due);
  });
}

// Each task passed on the way sends a key to the turn button.
void Window_TarotDrawCard::SetDiamondTaskInfo(float value) {
  HOTFIX(this, value);
  // Rounding up keeps the fractions of the running tween from showing a gem less than reached:
  // 99.2 counts as 100, which finishes a task of 100 and turns the bar to 0 of the next.
  const TaskState state = GetDiamondTaskState(SaturateCast<int>(std::ceil(value)));
  Text_DiamondState->SetText(state.needDiamond < 1
                                 ? Tr("tarot_suit_all_task_complete")
                                 : FormatShown("{0}/{1}", state.remainDiamond, state.needDiamond));
  Slider_Diamond->SetValue(state.needDiamond < 1 ? 1.0F
                                                 : static_cast<float>(state.remainDiamond) /
                                                       static_cast<float>(state.needDiamond));
  Text_DiamondDesc->SetText(
      Tr("tarot_suit_task_gem_txt", state.finishTaskNum, state.sumTaskNum, state.needDiamond));
  // A count that has not risen is written straight to the button.
  if (state.finishTaskNum <= lastFinishTaskNum) return SetFlopKeyInfo(state.finishTaskNum);
  // Stored before the key is sent, so that the tween's next step, with the same count, does not
  // send another. A step that passes two tasks at once sends a single key, and the count it brings
  // covers both.
  lastFinishTaskNum = state.finishTaskNum;
  const int done = state.finishTaskNum;
  ResourceHarvestManager::Instance().Play(
      flopKeyStartTf->WorldPosition(), flopKeyTargetTf->WorldPosition(), IconType::Tarot,
      "Ui_Tarot_frame_016", 1, Action(this, [this, done] { SetFlopKeyInfo(done); }));
}

// Picks the length of the count-up and, through targetGainDiamond, where it ends. Gems beyond the
// sum of the tasks are cut off: with tasks of 600 in all and 900 gems the bar stops at 600.
float Window_TarotDrawCard::GetDiamondTaskTweenDuration(int lastDiamond, int dayGainDiamond,
                                                        int& targetGainDiamond) {
  HOTFIX_RETURN(this, lastDiamond, dayGainDiamond, targetGainDiamond);
  const std::vector<int32_t>& tasks = Activities().diamondTaskList;
  targetGainDiamond = dayGainDiamond;
  int count = 0;
  int running = 0;
  int total = 0;
  for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
    running = SaturateAdd(running, tasks.at(i));
    // Finds the task, counted from 1, in which today's amount lies. With tasks 100, 200, 300 and
    // 250 gems the sums run 100, 300, so it is the second.
    if (count == 0 && running >= dayGainDiamond) count = i + 1;
    total = SaturateAdd(total, tasks.at(i));
  }
  if (count == 0) count = 1;
  const int first = tasks.empty() ? 0 : tasks.front();
  int reached = dayGainDiamond;
  if (total <= dayGainDiamond) {
    count = static_cast<int>(tasks.size());
    reached = total;
  }
  targetGainDiamond = std::min(dayGainDiamond, total);
  float duration = 0.5F;
  // Without tasks, or with a first one of 0, the half second stands. The test also keeps the
  // lookup below from reaching into an empty list.
  if (first >= 1) {
    // One second for each task from the last finished one to the one reached: from 50 to 250 gems
    // with tasks 100, 200, 300 this is 2 - 0, so two seconds.
    const int passed = count - lastFinishTaskNum;
    if (passed >= 1) {
      duration = static_cast<float>(passed);
    } else {
      // Within a single task a way shorter than half of it runs faster: 60 gems of a task of 200
      // take 0.75 seconds, 120 take a full one.
      const bool short_way = tasks.at(count - 1) * 0.5 > SaturateSubtract(reached, lastDiamond);
      duration = short_way ? 0.75F : 1.0F;
    }
  }
  LogUtil::LogInfo(Format("duration =={0}", duration));
  return duration;
}

void Window_TarotDrawCard::GainDiamondCallback(const Window_TarotGainDiamond::Param& param) {
  HOTFIX(this, param);
  // Left while the gems flew, the count-up waits for the next visit.
  if (!IsOpen()) return;
  // The buttons answer meanwhile: a turn or a video first ends the count-up (see
  // FinishCountUp), so no tap is lost to it.
  int target = 0;
  const float duration =
      GetDiamondTaskTweenDuration(param.lastDiamond, param.dayGainDiamond, target);
  const int day = param.dayGainDiamond;
  // At an even pace: each task passed takes its second, the last one as long as the first.
  currentTweener =
      Tween::Value(static_cast<float>(param.lastDiamond), static_cast<float>(target), duration,
                   {this, &Window_TarotDrawCard::SetDiamondTaskInfo})
          .SetEase(Ease::kLinear)
          .OnComplete(Action(this, [this, day] { SetDiamondTaskInfo(static_cast<float>(day)); }));
  // Stored as the count-up starts, not when it ends. A repaint meanwhile finds nothing new to
  // announce, and a visit broken off here does not play the same gems again.
  Activities().SetLastPlayAnimDiamond(day);
}

void Window_TarotDrawCard::SetFlopKeyInfo(int finishTaskNum) {
  HOTFIX(this, finishTaskNum);
  // Two finished tasks and one video with three turns made leave no key. While the bar lags behind
  // the real amount the result may even be negative; the label then shows 0, and the raw number is
  // kept, which OnClickFlop tests for less than 1.
  remainFlopKeyCount =
      finishTaskNum + Activities().currentPlayAdvertCount - Activities().currentFlopCount;
  const int shown = std::max(remainFlopKeyCount, 0);
  Text_FlopCount->SetText(remainFlopKeyCount < 1 ? FormatShown("<color=#FF5A5A>x{0}</color>", shown)
                                                 : "x" + NumHelper::WholeNumber(shown));
  ShowNode(effectObj, remainFlopKeyCount > 0 && !dealing_);
  // Grey without a key, or while the cards are dealt; a tap still says why.
  GameButton_Flop->SetButtonEnable(remainFlopKeyCount > 0 && !dealing_);
}

void Window_TarotDrawCard::SetRewardItemList() {
  HOTFIX(this);
  ActivityModel& tarot = Activities();
  // Rebuilt from the model on each call. It is keyed by the slot's number, not by the card's
  // position.
  alreadyGetReward.clear();
  const int n = static_cast<int>(tarot.selectSns.size());
  selectCount = n;
  std::map<int, int> serials;
  for (int p = 1; p <= n; ++p) {
    if (tarot.tarotState == State::Select) {
      serials[p] = tarot.selectSns.at(p - 1);
    } else {
      // After the deal a position shows what has been turned there, and 0, face down, for the
      // rest. Before it, the cards lie open with the rewards picked.
      serials[p] = p <= static_cast<int>(tarot.openSns.size()) ? tarot.openSns.at(p - 1) : 0;
    }
  }
  const Ref<Node> group = FindChild(Format("Rect_Middle/TarotDrawCardGroup{0}", n));
  // Without a group for this number of cards the cells stay as they were, though selectCount
  // already has the new size.
  if (!group) return;
  if (tarotDrawCardGroup && tarotDrawCardGroup != group) ShowNode(tarotDrawCardGroup, false);
  ShowNode(group, true);
  tarotDrawCardGroup = group;
  for (int p = 1; p <= n; ++p) {
    // The slots are numbered against the positions: in a row of 8, position 1 lies in item8 and
    // position 8 in item1. TarotOpen turns a position into a slot by the same sum.
    const int k = n - p + 1;
    Ref<TarotDrawCardItem>& cell = drawCardItemDict[GetItemKey(p)];
    // A cell is built once for its key and reused; later calls only give it new data.
    if (!cell) {
      const Ref<Node> slot = group->Find(Format("item{0}", k));
      cell = TarotDrawCardItem::GetItem(slot, p);
      cell->Init(slot->Find("effect_UI_card_1"));
    }
    cell->SetData(static_cast<int>(tarot.tarotState), serials[p]);
    if (serials[p] > 0) alreadyGetReward[k] = 1;
  }
}

void Window_TarotDrawCard::RefreshTarotInfo(bool checkGainDiamond) {
  HOTFIX(this, checkGainDiamond);
  RefreshTokenUI();
  SetInfo(checkGainDiamond);
  SetRewardItemList();
}

void Window_TarotDrawCard::ResetAnimToStart() {
  HOTFIX(this);
  if (!shuffleAnim) return;
  shuffleAnim->SetEnabled(true);
  // Playing from 0 and stopping at once puts the cards in the clip's first pose. The clip player
  // is then switched off so that it does not move them further.
  if (shuffleAnim->Play(AnimName(), 0)) shuffleAnim->Stop();
  shuffleAnim->SetEnabled(false);
}

// Switches the player off without rewinding, so the cards stay where the shuffle left them.
void Window_TarotDrawCard::ResetAnimToStart2() {
  HOTFIX(this);
  if (shuffleAnim) shuffleAnim->SetEnabled(false);
}

float Window_TarotDrawCard::GetShuffleAnimTime() const {
  HOTFIX_RETURN(this);
  const Ref<AnimationClip> clip = shuffleAnim ? shuffleAnim->FindClip(AnimName()) : nullptr;
  return clip ? clip->Length() : kShuffleWithoutClip;
}

void Window_TarotDrawCard::OnClickStart() {
  HOTFIX(this);
  // Nothing moves yet: the deal starts in TarotShuffle, when the answer has come.
  Net::Send(msg::CSActivityTarotStart(), true);
}

void Window_TarotDrawCard::TarotShuffle() {
  HOTFIX(this);
  ShowNode(SceneObject_StartGroup, false);
  if (shuffleAnim) {
    shuffleAnim->SetEnabled(true);
    shuffleAnim->Play(AnimName(), 0);
  }
  SetLock(true);
  // Must come before the repaint, which would otherwise enable the buttons again, since it reads
  // dealing_ to decide.
  SetDealing(true);
  RefreshTarotInfo(false);
  // The repaint above has refreshed the row's size, so the length asked for here is that of the
  // right clip. When the time is up the flag falls before the second repaint, for that one has to
  // enable the buttons, and it may now announce gems.
  EngineUtil::SetTimeOut(GetShuffleAnimTime(), Action(this, [this] {
                           SetLock(false);
                           SetDealing(false);
                           ResetAnimToStart2();
                           RefreshTarotInfo(true);
                         }));
}

// A tap on a button while the bar counts up or the big key flies ends that at once, with every
// key it brings.
void Window_TarotDrawCard::FinishCountUp() {
  HOTFIX(this);
  if (currentTweener.IsActive()) currentTweener.Complete();
}

void Window_TarotDrawCard::OnClickFlop() {
  HOTFIX(this);
  if (dealing_) return TipManager::ShowErrorTip("tarot_suit_dealing_txt");
  // Comes before the keys are checked: a key still on its way in the count-up counts for this tap,
  // which would otherwise be refused.
  FinishCountUp();
  if (remainFlopKeyCount < 1) return TipManager::ShowErrorTip("tarot_suit_item_not_enough");
  Net::Send(msg::CSActivityTarotOpen(), true);
}

// Only this turn's reward is shown; a turn that names no card still ends and pays.
void Window_TarotDrawCard::TarotOpen(const Payload& data) {
  HOTFIX(this, data);
  if (const auto* drop = data.If<msg::DDropInfo>()) {
    cardDropInfo = *drop;
    // Worked out now, while openPos still names the card that this drop pays for.
    cardLostText = LostText(*drop);
  } else {
    cardDropInfo = std::nullopt;
  }
  SetLock(true);
  const int pos = Activities().openPos;
  if (!Turned(pos)) {
    SetLock(false);
    RefreshTarotInfo(true);
    return PlayeGetReward();
  }
  // From the card's position to its slot number, which is what PlayMove walks by.
  rewardPos = selectCount - pos + 1;
  // With 8 cards and 5 turns counted, 3 remain and the light walks; with 6 counted the card is
  // flipped directly.
  if (selectCount - Activities().currentFlopCount >= kWalkFromFaceDown) return PlayMove();
  PlayDrawCard();
}

// Lets a marker run over the face-down slots for some rounds and stop on the won one, then flips
// it. Without the marker or the row the flip starts at once, so the reward is still shown.
void Window_TarotDrawCard::PlayMove() {
  HOTFIX(this);
  const int n = selectCount;
  transImg = FindChild(Format("Rect_Middle/TarotDrawCardGroup{0}/TransImg", n));
  if (!transImg || !tarotDrawCardGroup) return PlayDrawCard();
  transImg->SetActive(true);
  // The number of rounds depends on how many slots are unmarked; a table without a row for it
  // gives one round.
  const auto row = ConfTarotAnimation::Get(n - static_cast<int>(alreadyGetReward.size()));
  const int rounds = row ? row->roundNum : 1;
  std::vector<Ref<Node>> walk;
  // Walks from the highest slot down to `to`, leaving out turned cards. With 5 slots, slot 4
  // turned and slot 2 won, one round gives 5, 3, 2, 1 and the last pass 5, 3, 2: seven steps
  // ending on the won slot.
  const auto pass = [&](int to) {
    for (int k = n; k >= std::max(to, 1); --k) {
      if (!alreadyGetReward.contains(k))
        walk.push_back(tarotDrawCardGroup->Find(Format("item{0}", k)));
    }
  };
  for (int round = 0; round < rounds; ++round) pass(1);
  // The won slot is still unmarked here because TarotOpen does not refill the row before the walk.
  // A refill at that point would drop the slot from the path and show the reward too early.
  pass(rewardPos);
  mSequence = Tween::Sequence(this);
  const int total = static_cast<int>(walk.size());
  for (int i = 1; i <= total; ++i) {
    // Marker and slots are children of the same group, so a slot's local position can be used for
    // the marker as it is.
    mSequence.Then(TweenLocalPosition(transImg, walk.at(i - 1)->Position(), kWalkStep))
        .Wait(calIntervalTime(i, kWalkPause, kWalkPause, total));
  }
  mSequence.Call(Action(this, [this] { PlayDrawCard(); }));
}

void Window_TarotDrawCard::PlayDrawCard() {
  HOTFIX(this);
  const int pos = Activities().openPos;
  // Asked again because the model may have changed while the marker walked; the turn then ends
  // with a repaint and its reward, without a flip.
  if (!Turned(pos)) {
    SetLock(false);
    RefreshTarotInfo(true);
    return PlayeGetReward();
  }
  const auto cell = drawCardItemDict.find(GetItemKey(pos));
  if (cell != drawCardItemDict.end() && cell->second) {
    const Ref<TarotDrawCardItem> card = cell->second;
    // The face that swings in is the won reward's from the flip's first frame.
    card->SetFrontBeneath(Activities().openSns.at(pos - 1));
    const float flip = card->Rotation();
    SetLock(true);
    card->PlayClaimedEffect();
    // The row is repainted halfway through the flip. The claimed mark is taken off after that
    // repaint, so that it wins over what SetData has painted, and it returns when the flip ends:
    // for a flip of 0.6 seconds, at 0.3 and 0.6.
    EngineUtil::SetTimeOut(flip * 0.5F, Action(this, [this, card] {
                             RefreshTarotInfo(true);
                             if (card) card->SetClaimed(false);
                           }));
    EngineUtil::SetTimeOut(flip, Action(this, [this, card] {
                             if (card) card->SetClaimed(true);
                             SetLock(false);
                           }));
  }
  PlayeGetReward();
  SetLock(false);
}

void Window_TarotDrawCard::PlayeGetReward() {
  HOTFIX(this);
  if (!cardDropInfo) return;
  RewardBoxParam box{
      .FromType = FromType::FROM_TAROT, .DDropInfo = *cardDropInfo, .NoteText = cardLostText};
  // The box is copied into the action, so a further turn within the delay cannot change the reward
  // about to be shown.
  EngineUtil::SetTimeOut(kRewardDelay, Action(this, [box] {
                           WindowManager::ShowWindow(WindowType::Window_SummonBoxGetReward, box);
                         }));
}

// The server pays of food and iron only what the storage has room for, and names that in the
// reward; the rest of the turned card's amount is lost, and the reward window says so.
std::string Window_TarotDrawCard::LostText(const msg::DDropInfo& paid) const {
  HOTFIX_RETURN(this, paid);
  const int pos = Activities().openPos;
  if (!Turned(pos)) return {};
  const auto card = Activities().GetRewardConfig(Activities().openSns.at(pos - 1));
  if (!card || card->getBonusType() != kResourceReward) return {};
  const bool food = card->getBonusSn() == kFoodSn;
  if (!food && card->getBonusSn() != kIronSn) return {};
  // A card of 500 food of which 320 were paid has lost 180. The subtraction runs in 64 bits, and a
  // result below 1 gives no text.
  const int64_t lost =
      static_cast<int64_t>(card->getBonusAmount()) - (food ? paid.getFood() : paid.getIron());
  if (lost < 1) return {};
  return Tr(food ? "tarot_food_lost_txt" : "tarot_iron_lost_txt", NumHelper::WholeNumber(lost));
}

void Window_TarotDrawCard::OnClickRecord() {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::Window_TarotRewardsRecord);
}

void Window_TarotDrawCard::OnClickPlay() {
  HOTFIX(this);
  // The count-up is finished first, so that a video does not start with keys still on their way.
  FinishCountUp();
  // The pause between videos does not grey the button, so a tap during it arrives here and is told
  // to wait.
  if (SecondsTo(Activities().tarotAdEndTime) >= 1)
    return TipManager::ShowErrorTip("video_lose_notice_desc_002");
  if (!AdManager::Instance().IsReady())
    return TipManager::ShowErrorTip("video_lose_notice_desc_001");
  AdNetManager::Instance().WatchAdverRewardStart(AdType::Tarot);
}

// Grey, the button says why no video starts; one that came ready meanwhile starts.
void Window_TarotDrawCard::OnClickUnEnablePlay() {
  HOTFIX(this);
  if (dealing_) return TipManager::ShowErrorTip("tarot_suit_dealing_txt");
  if (!VideosLeft()) return TipManager::ShowErrorTip("ad_video_error_001");
  OnClickPlay();
}

void Window_TarotDrawCard::AdPlayFinish() {
  HOTFIX(this);
  // The event is not bound to one kind of video, so those started for another purpose are passed
  // over. For the tarot's own the reward is asked for, and its success comes back through
  // OnGetAdRewardSuccess.
  if (AdNetManager::Instance().CurrentAdType != AdType::Tarot) return;
  LogUtil::LogInfo("AdPlayFinish============Window_TarotDrawCard");
  AdNetManager::Instance().GetAdReward();
}

void Window_TarotDrawCard::OnGetAdRewardSuccess(int type) {
  HOTFIX(this, type);
  if (type == AdType::Tarot) AdGetRewardTweener();
}

void Window_TarotDrawCard::AdGetRewardTweener() {
  HOTFIX(this);
  BigAdRectTrancform->SetActive(true);
  BigAdRectTrancform->SetScale({kBigKeyScale, kBigKeyScale});
  // Shrinks the key over the same time as its flight. Only the flight is kept in currentTweener,
  // and it is the one whose end repaints the window.
  TweenScale(BigAdRectTrancform, 1.0F, kBigKeyFlight);
  currentTweener =
      TweenWorldPosition(BigAdRectTrancform, flopKeyTargetTf->WorldPosition(), kBigKeyFlight)
          .SetEase(Ease::kLinear)
          .OnComplete(Action(this, [this] {
            // The new key is counted on the button as the big one lands. The repaint also hides
            // the big key; the lines after it put it back for the next flight.
            RefreshTarotInfo(true);
            if (!BigAdRectTrancform) return;
            BigAdRectTrancform->SetActive(false);
            BigAdRectTrancform->SetPosition({0, 0});
            BigAdRectTrancform->SetScale({kBigKeyScale, kBigKeyScale});
          }));
}

void Window_TarotDrawCard::ResetAdRewardTweener() {
  HOTFIX(this);
  // The handle may hold the gem count-up instead of the key's flight, and that is stopped here
  // too.
  currentTweener.Kill();
  if (!BigAdRectTrancform) return;
  BigAdRectTrancform->SetActive(false);
  BigAdRectTrancform->SetPosition({0, 0});
  BigAdRectTrancform->SetScale({kBigKeyScale, kBigKeyScale});
}

void Window_TarotDrawCard::SetAdCDTime() {
  HOTFIX(this);
  if (!VideosLeft()) return;
  const int cd = SecondsTo(Activities().tarotAdEndTime);
  // Less than one second left counts as ready, the same limit that OnClickPlay uses, so the label
  // and the tap agree.
  const bool ready = cd < 1;
  Text_Play->SetText(Tr(ready ? "video_panel_btn_001" : "advert_next_time_txt"));
  ShowOf(Text_CD, !ready);
  if (!ready) Text_CD->SetText(TimeHelper::ToTimeText4(cd));
  ShowOf(Image_keyIcon, ready);
  ShowOf(Text_PlayNum, ready);
}

// Runs on the regular check as well as on a repaint, so the button wakes soon after a video has
// loaded. While it loads, the rotator takes the place of the count.
void Window_TarotDrawCard::UpdateADStatus() {
  HOTFIX(this);
  if (!VideosLeft()) {
    GameButton_Play->SetButtonEnable(false);
    ShowNode(SceneObject_PlayRotator, false);
    ShowOf(Text_PlayCount, false);
    return;
  }
  // Grey while the next video loads, as it does for a moment after each one: a tap says so.
  const bool ready = VideoReady();
  GameButton_Play->SetButtonEnable(ready && !dealing_);
  ShowOf(Text_PlayCount, ready);
  ShowNode(SceneObject_PlayRotator, !ready);
}

void Window_TarotGainDiamond::OnClose() {
  HOTFIX(this);
  // Makes the notice ready for its next use: with the old count kept, OnClickOK would take a tap
  // for a second one and send nothing.
  flayCount = -1;
}

void Window_TarotGainDiamond::OnBack() {
  HOTFIX(this);
  // The back key collects the gems just like the button; simply closing would leave the bar
  // without its count-up.
  OnClickOK();
}

void Window_TarotDrawCard::OnBack() {
  HOTFIX(this);
  OnCloseUI();
}

void Window_TarotDrawCard::RefreshTokenUI() {
  HOTFIX(this);
  top_.RefreshTokenUI();
}
