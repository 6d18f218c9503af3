/*
 * Keeps a sorted queue of pop-up types and offers them to the script layer's presenter until it
 * shows one. AddMessage files a type and its data; CheckMessageQueue brings back the types put off
 * and, two frames later, ShowAtRest either goes on to ShowNext or waits for the player to rest. A
 * type that the presenter turns down moves from messageList to delayList and is offered again
 * after the next check.
 */
#include "ui/framework/message_queue_manager.h"

#include <algorithm>

#include "core/guide_facts.h"
#include "core/log_util.h"
#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/input/input.h"
#include "script/hot_fix.h"
#include "ui/framework/ui_host.h"
#include "ui/framework/window_manager.h"
#include "util/engine_util.h"

namespace {

constexpr int kFirstRegressionGift = 1'090'000;
constexpr int kLastRegressionGift = 1'099'999;
constexpr int kFramesBeforeShowing = 2;

bool IsRegressionGift(int type) {
  return type >= kFirstRegressionGift && type <= kLastRegressionGift;
}

bool PlayerIsIdleAtHome() {
  return !IsGuideRunning() && ScreenManager::IsOpen(ScreenType::HOME_SCREEN) &&
         WindowManager::CurrentWindow() == WindowNavigator::kNone;
}

}  // namespace

bool MessageQueueManager::PlayerIsAtRest() {
  HOTFIX_RETURN(nullptr);
  const double pressed_at = Service<Input>().LastPressAt();
  if (pressed_at < 0) return true;
  // Rest counts from the later of the two: a press at 10.0 and a window closed at 10.8 make the
  // player at rest from 12.3 on.
  const double still_since = std::max(pressed_at, WindowManager::Navigator().LastClosedAt());
  return Clock::RealTime() - still_since >= kRestSeconds;
}

void MessageQueueManager::AddMessage(PopUpType type, bool isCheck,
                                     std::optional<Payload::List> data) {
  HOTFIX(this, type, isCheck, data);
  if (IsContainKey(type)) {
    LogUtil::LogFormat("#Error#contains this type, ==={0}", type.value);
  } else {
    Enqueue(type);
    if (data) messageDataDict[type] = std::move(*data);
  }
  if (isCheck) CheckMessageQueue();
}

std::map<int, Payload::List> MessageQueueManager::GetMsgDataDict() const {
  HOTFIX_RETURN(this);
  return messageDataDict;
}

int MessageQueueManager::SortMessage(int t1, int t2) {
  HOTFIX_RETURN(nullptr, t1, t2);
  // Compares instead of subtracting, since t1 - t2 can overflow for numbers far apart.
  return (t1 > t2) - (t1 < t2);
}

void MessageQueueManager::Enqueue(int type) {
  HOTFIX(this, type);
  // The gifts for a returning player come before all else.
  const auto before = [](int t1, int t2) {
    if (IsRegressionGift(t1) != IsRegressionGift(t2)) return IsRegressionGift(t1);
    return SortMessage(t1, t2) < 0;
  };
  // Goes in behind types of equal rank, so those keep their order of arrival. Adding 1,090,005 and
  // then 5 to {3, 7} gives {1,090,005, 3, 5, 7}.
  messageList.insert(std::ranges::upper_bound(messageList, type, before), type);
}

void MessageQueueManager::RemoveMessage(PopUpType type) {
  HOTFIX(this, type);
  std::erase(messageList, type.value);
  messageDataDict.erase(type);
}

bool MessageQueueManager::IsContainKey(PopUpType type) const {
  HOTFIX_RETURN(this, type);
  return std::ranges::count(messageList, type.value) > 0;
}

void MessageQueueManager::CheckMessageQueue(int exitWindow) {
  HOTFIX(this, exitWindow);
  if (IsGuideRunning()) return;
  // ShowNext has taken these out of the queue, so without this step they would not be offered
  // again. While a guide runs they stay in delayList, because the return above comes first.
  for (const int type : std::exchange(delayList, {})) {
    if (!IsContainKey(type)) Enqueue(type);
  }
  EngineUtil::SetFrameOut(kFramesBeforeShowing, {this, &MessageQueueManager::ShowAtRest});
}

void MessageQueueManager::ShowAtRest() {
  HOTFIX(this);
  // A player who is not idle also goes to ShowNext, which checks again and shows nothing.
  if (!PlayerIsIdleAtHome() || PlayerIsAtRest()) return ShowNext();
  if (resting_.IsRunning()) return;
  resting_ = StartRoutine(this, [this]() -> Routine {
    co_await Until([] { return !PlayerIsIdleAtHome() || PlayerIsAtRest(); });
    ShowNext();
  });
}

void MessageQueueManager::ShowNext() {
  HOTFIX(this);
  if (!PlayerIsIdleAtHome()) return;
  // Over a copy, because the presenter may change the queue.
  for (const int type : std::vector(messageList)) {
    // An earlier call of the presenter in this loop may have removed the type.
    if (!IsContainKey(type)) continue;
    // Whether the player is idle or has just closed the pop-up before, the window comes unasked.
    const WindowNavigator::Unasked unasked;
    // The data is dropped after the presenter has run, so it can still read it through
    // GetMsgDataDict. A type that is turned down loses its place but keeps its data for the next
    // offer.
    if (MessageTip(type)) return RemoveMessage(type);
    std::erase(messageList, type);
    delayList.insert(type);
  }
}

void MessageQueueManager::CheckMessageQueueById(PopUpType type) {
  HOTFIX(this, type);
  // A type queued without data is left for the normal queue. One with data leaves the queue
  // whatever the presenter answers.
  if (!messageDataDict.contains(type)) return;
  MessageTip(type);
  RemoveMessage(type);
}

bool MessageQueueManager::MessageTip(PopUpType type) {
  HOTFIX_RETURN(this, type);
  return UiHost::Instance().script.message_tip(type);
}

void MessageQueueManager::InitGiftList() {
  HOTFIX(this);
  UiHost::Instance().script.init_gift_list();
}

void MessageQueueManager::ClearData() {
  HOTFIX(this);
  messageList.clear();
  messageDataDict.clear();
}

void MessageQueueManager::ClearAllData() {
  HOTFIX(this);
  ClearData();
  delayList.clear();
}

void MessageQueueManager::CheckMessageQueue(MessageQueueType msgType) {
  HOTFIX(this, msgType);
  CheckMessageQueueById(msgType);
}
