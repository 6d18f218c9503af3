#include "ui/framework/message_queue_manager.h"

#include <algorithm>

#include "core/guide_facts.h"
#include "core/log_util.h"
#include "engine/base/clock.h"
#include "engine/controls/button.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/routine.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/ui_host.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "util/engine_util.h"

namespace {

constexpr int kFirstRegressionGift = 1'090'000;
constexpr int kLastRegressionGift = 1'099'999;
constexpr int kFramesBeforeShowing = 2;
// How long a pop-up that came unasked takes no tap.
constexpr float kUnaskedTapGuardSeconds = 0.5F;
// A pop-up that shows this soon after the player closed a window follows that close, and the
// player, who has just tapped, sees it come.
constexpr double kFollowsACloseSeconds = 1;

bool IsRegressionGift(int type) {
  return type >= kFirstRegressionGift && type <= kLastRegressionGift;
}

bool FollowsAClose() {
  const double closed = WindowManager::Navigator().LastClosedAt();
  return closed >= 0 && Clock::RealTime() - closed < kFollowsACloseSeconds;
}

bool PlayerIsIdleAtHome() {
  return !IsGuideRunning() && ScreenManager::IsOpen(ScreenType::HOME_SCREEN) &&
         WindowManager::CurrentWindow() == WindowNavigator::kNone;
}

// A pop-up comes unasked while the player is idle, perhaps under a finger about to tap what was
// there: for a moment no tap lands on it. One that follows the player's close of a window is
// seen coming, and the next tap may put it away at once; but for that moment its other buttons
// take none, as the tap may have been meant for what lay there and must not buy or lead anywhere.
class ButtonsGuard final : public Graphic {
 public:
  int window = WindowNavigator::kNone;

  bool IsHitAt(Vec2 point) const override {
    const Ref<UIWindow> shown = WindowManager::GetWindow(window);
    if (!shown || !shown->IsLoaded()) return false;
    const Vec2 on_canvas = GetNode().ToCanvas().Apply(point);
    return std::ranges::any_of(shown->ViewRoot()->GetAllInChildren<Button>(), [&](const auto& b) {
      const Node& node = b->GetNode();
      return node.IsActiveInTree() && node.Name().find("Close") == std::string::npos &&
             node.CanvasRect().Contains(on_canvas);
    });
  }

 private:
  void BuildMesh(Mesh& mesh) override {}
};

void GuardTaps(bool follows_a_close) {
  const Ref<Node> guard =
      Node::Create("PopUpTapGuard", LayerManager::GetLayerContainer(LayerType::TopLayer));
  guard->SetPlacement(Placement::Stretched());
  if (follows_a_close) {
    guard->Add<ButtonsGuard>()->window = WindowManager::CurrentWindow();
  } else {
    guard->Add<HitArea>();
  }
  Delay(kUnaskedTapGuardSeconds, {guard, [guard] { guard->Destroy(); }});
}

}  // namespace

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
  return (t1 > t2) - (t1 < t2);
}

void MessageQueueManager::Enqueue(int type) {
  HOTFIX(this, type);
  // The gifts for a returning player come before all else.
  const auto before = [](int t1, int t2) {
    if (IsRegressionGift(t1) != IsRegressionGift(t2)) return IsRegressionGift(t1);
    return SortMessage(t1, t2) < 0;
  };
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
  for (const int type : std::exchange(delayList, {})) {
    if (!IsContainKey(type)) Enqueue(type);
  }
  EngineUtil::SetFrameOut(kFramesBeforeShowing, {this, &MessageQueueManager::ShowNext});
}

void MessageQueueManager::ShowNext() {
  HOTFIX(this);
  if (!PlayerIsIdleAtHome()) return;
  // Over a copy, because the presenter may change the queue.
  for (const int type : std::vector(messageList)) {
    if (!IsContainKey(type)) continue;
    if (MessageTip(type)) {
      // The presenter may also have let the pop-up go without showing anything.
      if (WindowManager::CurrentWindow() != WindowNavigator::kNone) GuardTaps(FollowsAClose());
      return RemoveMessage(type);
    }
    std::erase(messageList, type);
    delayList.insert(type);
  }
}

void MessageQueueManager::CheckMessageQueueById(PopUpType type) {
  HOTFIX(this, type);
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
