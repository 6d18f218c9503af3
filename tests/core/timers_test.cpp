/*
 * Checks timers, cool-downs, delayed calls and the thread queue against simulated time. Pass moves
 * time on in steps of 20 ms, running the scene and then TimerManager, which has to be updated by
 * hand; cool-downs advance with the scene step alone. Callbacks append letters to notes, so one
 * string shows who was called and in what order.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <latch>

#include "core/cool_time_manager.h"
#include "core/delay_call_util.h"
#include "core/thread_run.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "tests/support/log_check.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;

class Timers : public testing::Test, public Object {
 protected:
  static void Pass(int milliseconds) {
    for (int i = 0; i < milliseconds; i += 20) {
      Service<Scene>().Step(0.02);
      TimerManager::Update();
    }
  }

  Action Note(char letter) {
    return {this, [this, letter] { notes += letter; }};
  }

  std::string notes;
};

TEST_F(Timers, AClockReportsEachSecondAndItsListenersServeOneCompletion) {
  std::vector<float> reports;
  const auto clock = TimerManager::Add("x", 2.5F, 2.5F);
  clock->OnUpdate.Add(this, [&](float left) { reports.push_back(left); });
  clock->OnComplete.Add(Note('!'));
  Pass(2480);
  EXPECT_EQ(notes, "");
  Pass(20);
  EXPECT_EQ(notes, "!");
  EXPECT_FALSE(clock->IsRunning());

  // The same key gives back the same clock. Its listeners went with the first completion, so the
  // second run adds neither a mark nor a report.
  EXPECT_EQ(TimerManager::Add("x", 1, -1), clock);
  Pass(2000);
  EXPECT_EQ(notes, "!");
  // A report is the share of time left: 1.5 of 2.5 seconds is 0.6, and 0.5 of 2.5 is 0.2.
  EXPECT_THAT(reports, ElementsAre(FloatEq(0.6F), FloatEq(0.2F)));
}

TEST_F(Timers, AClockNoticesItsEndOnlyAtAReport) {
  TimerManager::Add(9, 0.1F, 0.3F)->OnComplete.Add(Note('!'));
  Pass(280);
  EXPECT_EQ(notes, "");
  Pass(20);
  EXPECT_EQ(notes, "!");
}

TEST_F(Timers, AListenerMayRemoveClocksDuringThePass) {
  TimerManager::Add(1, 0.1F, -1)->OnComplete.Add(this, [] {
    // Text "1" and number 1 name the same clock. Clock 2 is due in this very pass but is removed
    // before its turn, and clock 3 must still get its own.
    TimerManager::Remove("1");
    TimerManager::Remove(2);
  });
  TimerManager::Add(2, 0.1F, -1)->OnComplete.Add(Note('2'));
  TimerManager::Add(3, 0.1F, -1)->OnComplete.Add(Note('3'));
  Pass(100);
  EXPECT_EQ(notes, "3");
  EXPECT_EQ(TimerManager::Get(1), nullptr);
}

TEST_F(Timers, TimeLeftShowsHoursOnlyWhenThereAreSome) {
  EXPECT_EQ(TimerManager::Add(1, 0, 5)->LeftTimeString(), "00:00");
  EXPECT_EQ(TimerManager::Add(1, 599, -1)->LeftTimeString(), "09:59");
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
  EXPECT_EQ(TimerManager::Add(1, 3725, -1)->LeftTimeString(), "01:02:05");
}

TEST_F(Timers, ALoopingCoolDownDoesNotDrift) {
  auto& manager = CoolTimeManager::Instance();
  const auto loop = manager.AddCoolTimeEvent(0.25F, Note('.'));
  loop->IsLoop = true;
  Pass(1000);
  manager.AddCoolTimeEvent(loop);
  Pass(9100);
  // 10.1 seconds hold 40 rounds of 0.25. A round ends between two steps, and starting the next
  // from zero would stretch each to 260 ms and give 38. Adding the running event again must not
  // double it.
  EXPECT_EQ(notes.size(), 40U);
  manager.RemoveCoolTimeEvent(loop);
  Pass(1000);
  EXPECT_EQ(notes.size(), 40U);
}

TEST_F(Timers, ACoolDownThatRemovesItselfSkipsNobody) {
  auto& manager = CoolTimeManager::Instance();
  const auto first = manager.AddCoolTimeEvent(5, Note('!'));
  first->OnTime = {this, [&] { manager.RemoveCoolTimeEvent(first); }};
  manager.AddCoolTimeEvent(5, {})->OnTime = {this, Note('t')};
  Service<Scene>().Step(0.03);
  // The first event removes itself in the middle of the pass, and the one behind it still gets its
  // call.
  EXPECT_EQ(notes, "t");
}

TEST_F(Timers, OnlyUnscaledCoolDownsEndWhileTimeIsFrozen) {
  Clock::SetTimeScale(0);
  CoolTimeManager::Instance().AddCoolTimeEvent(0.1F, Note('s'));
  CoolTimeManager::Instance().AddCoolTimeEvent(std::make_shared<CoolTimeInfo>(
      CoolTimeInfo{.OnComplete = Note('u'), .CoolTime = 0.1F, .IgnoreTimeScale = true}));
  // A time scale of 0 stops scaled time, so just the event that ignores the scale comes to its
  // end.
  Pass(200);
  EXPECT_EQ(notes, "u");
}

TEST_F(Timers, QueuedActionsRunInOrderPastOneThatThrows) {
  ExpectError("broken");
  ThreadRun::QueueOnMainThread(Note('d'), 0.49F);
  ThreadRun::QueueOnMainThread({this, [this] {
                                  ThreadRun::QueueOnMainThread(Note('n'));
                                  throw std::runtime_error("broken");
                                }});
  ThreadRun::QueueOnMainThread(Note('a'));
  Pass(20);
  // The action queued from within the failing one waits for a later pass, so n is not here yet.
  EXPECT_EQ(notes, "a");
  Pass(460);
  // 480 ms have passed, short of the 490 that d waits for; the next step reaches 500.
  EXPECT_EQ(notes, "an");
  Pass(20);
  EXPECT_EQ(notes, "and");
}

TEST_F(Timers, AFourthJobWaitsForAPlaceWhichAFailedJobFrees) {
  ExpectError("异步执行出错：broken");
  std::latch all_started(ThreadRun::maxThreads);
  std::atomic<int> ended = 0;
  for (int i = 0; i < ThreadRun::maxThreads; ++i) {
    ThreadRun::RunAsync([&] {
      // No job gets past this until all have started, which proves that maxThreads of them run at
      // once.
      all_started.arrive_and_wait();
      ++ended;
      throw std::runtime_error("broken");
    });
  }
  // Finding at least one job ended shows that this one did not start beside the others.
  ThreadRun::RunAsync([&] { EXPECT_GE(ended++, 1); });
  // The jobs hold references to the locals above, so they have to finish before the test returns.
  ShutDownServices();
  EXPECT_EQ(ended, 4);
}

TEST_F(Timers, AStoppedDelayNeverCalls) {
  DelayCallUtil::Inst()->DelayTimeCall(0.1F, Note('a'));
  // Stopping needs the returned handle; dropping it, as the line above does, leaves the call
  // pending.
  DelayCallUtil::Inst()->DelayTimeCall(0.1F, Note('b')).Stop();
  Pass(200);
  EXPECT_EQ(notes, "a");
}

}  // namespace
