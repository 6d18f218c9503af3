#include "guide/offline/guide_msg_intercept.h"

#include <algorithm>

#include "guide/model/guide_manager.h"
#include "net/msg_handler.h"
#include "protocol/msg_def.h"
#include "script/hot_fix.h"

namespace {

// The speed-up's answer ends the holding for its step.
constexpr int kSpeedUpAnswer = MsgDef::SCCompleteBuildingWorker;

struct HeldSteps {
  int step;
  std::vector<int> messages;
};

const HeldSteps kHeld[] = {
    {100005, {MsgDef::SCBuildingResource, MsgDef::SCBuildingWorker}},
    {100014, {MsgDef::SCCommonBuilding, MsgDef::SCBuildingWorker}},
    {100033, {MsgDef::SCCommonBuilding, MsgDef::SCBuildingWorker}},
    {220006, {MsgDef::SCCommonBuilding, MsgDef::SCBuildingWorker}},
};

const HeldSteps* HeldIn(int step) {
  const auto found = std::ranges::find(kHeld, step, &HeldSteps::step);
  return found == std::end(kHeld) ? nullptr : &*found;
}

struct State {
  std::vector<GuideMsgIntercept::InterceptMsg> msgList;
  std::vector<int> filterGuideIdList;  // Only grows.
  int heldStep = 0;                    // The step in which msgList was held.
};

State& Held() {
  static State state;
  return state;
}

}  // namespace

bool GuideMsgIntercept::CheckInterceptMsg(int msgid, const msg_base& msg) {
  HOTFIX_RETURN(nullptr, msgid, msg);
  const GuideManager& guide = GuideManager::Instance();
  if (!guide.IsGuide()) return false;
  const int step = guide.Id();
  const HeldSteps* held = HeldIn(step);
  if (!held) return false;
  State& state = Held();
  if (msgid == kSpeedUpAnswer) state.filterGuideIdList.push_back(step);
  if (std::ranges::count(state.filterGuideIdList, step) > 0) return false;
  if (std::ranges::count(held->messages, msgid) == 0) return false;
  // What arrives may live in the receive's arena: keep a copy of our own.
  std::shared_ptr<msg_base> copy(msg.New());
  copy->CopyFrom(msg);
  state.msgList.push_back({msgid, std::move(copy)});
  state.heldStep = step;
  return true;
}

bool GuideMsgIntercept::CheckReleaseMsg() {
  HOTFIX_RETURN(nullptr);
  // A handler may end the guide, which releases too: take the list first.
  std::vector<InterceptMsg> held = std::exchange(Held().msgList, {});
  for (const InterceptMsg& each : held) MsgHandler::RealCall(each.msgId, *each.msg);
  return !held.empty();
}

void GuideMsgIntercept::Update() {
  HOTFIX(nullptr);
  // Once the player has left the step, nothing else would release them, and the next speed-up
  // would be taken for their release.
  if (HasHeldMessages() && GuideManager::Instance().Id() != Held().heldStep) CheckReleaseMsg();
}

void GuideMsgIntercept::Clear() {
  HOTFIX(nullptr);
  Held().msgList.clear();
}

bool GuideMsgIntercept::HasHeldMessages() {
  HOTFIX_RETURN(nullptr);
  return !Held().msgList.empty();
}
