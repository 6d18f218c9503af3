/*
 * Drives the message queue through a real home screen and records the order in which messages come
 * up. The queue hands a type to Present, which opens the same window for whichever type it gets;
 * that window's Yes makes the queue look for its next message. So Check starts a run and each
 * Dismiss carries it on.
 */
#include "core/guide_facts.h"
#include "tests/support/played_game.h"
#include "tests/support/stand_in_screens.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_host.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using testing::ElementsAre;

constexpr int kPopUp = WindowType::Window_RedTwiceNotarize;

class PopUpQueue : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    UseStandInScreens({ScreenType::HOME_SCREEN});
    player.OpenScreen(ScreenType::HOME_SCREEN);
    Queue().ClearAllData();
    Service<GuideFacts>().is_guide = [this] { return guided_; };
    UiHost::Instance().script.message_tip = {Owner::Forever(), this, &PopUpQueue::Present};
  }

  static MessageQueueManager& Queue() { return MessageQueueManager::Instance(); }

  // False tells the queue that the message was not shown; it is then left out of shown_ and no
  // window opens.
  bool Present(int type) {
    if (type == refused_) return false;
    shown_.push_back(type);
    const Action next(Owner::Forever(), [] { Queue().CheckMessageQueue(kPopUp); });
    WindowManager::ShowWindow(kPopUp, RedTwiceNotarizeParam{.YesAc = next});
    return true;
  }

  // Long enough for a player who has just tapped to be at rest, when the next pop-up comes.
  static constexpr double kRested = MessageQueueManager::kRestSeconds + 0.2;

  void Check() {
    Queue().CheckMessageQueue();
    player.Wait(kRested);
  }
  void Dismiss() {
    player.Click("GameButton_Yes");
    player.Wait(kRested);
  }

  std::vector<int> shown_;
  // No test queues type 0, so 0 refuses nothing.
  int refused_ = 0;
  bool guided_ = false;
};

TEST_F(PopUpQueue, ShowsOneAtATimeByPriority) {
  // 300 goes in first yet 1'090'001 shows first, so nothing is shown from within AddMessage
  // itself. The second 5 merges with the first: three taps on Yes empty the queue.
  for (const int type : {300, 5, 1'090'001, 5}) Queue().AddMessage(type, true);
  player.Wait(1);
  EXPECT_THAT(shown_, ElementsAre(1'090'001));
  for (int i = 0; i < 3; ++i) Dismiss();
  EXPECT_THAT(shown_, ElementsAre(1'090'001, 5, 300));
  EXPECT_FALSE(player.IsOpen(kPopUp));
}

TEST_F(PopUpQueue, WaitsUntilThePlayerIsIdleAtHome) {
  Queue().AddMessage(MessageQueueType::Rate);
  // Three things hold the message back in turn: the guide, an open notice and the lack of a home
  // screen. Each is lifted before the next begins, so each is tried alone.
  guided_ = true;
  Check();
  guided_ = false;
  ShowNotice("Title", "Text");
  Check();
  player.Click("GameButton_OK");
  ScreenManager::HideAllScreen();
  Check();
  EXPECT_THAT(shown_, ElementsAre());

  player.OpenScreen(ScreenType::HOME_SCREEN);
  Check();
  EXPECT_THAT(shown_, ElementsAre(1000));
}

TEST_F(PopUpQueue, OneThatIsRefusedComesBackWithItsFirstData) {
  refused_ = 5;
  Queue().AddMessage(5, false, Payload::List{"first"});
  Queue().AddMessage(5, false, Payload::List{"second"});
  Queue().AddMessage(300);
  Check();
  // The refused type has left the queue, but its data stays, and from that it returns after 300.
  // Data added later does not replace the first.
  EXPECT_FALSE(Queue().IsContainKey(5));
  EXPECT_EQ(Queue().GetMsgDataDict().at(5).at(0).As<std::string>(), "first");

  refused_ = 0;
  Dismiss();
  EXPECT_THAT(shown_, ElementsAre(300, 5));
  EXPECT_TRUE(Queue().GetMsgDataDict().empty());
}

TEST_F(PopUpQueue, OnlyATypeWithDataCanJumpTheQueue) {
  guided_ = true;
  Queue().AddMessage(MessageQueueType::PVP);
  // An empty list still counts as data, so this type shows even during the guide, while PVP, added
  // without any, does not.
  Queue().AddMessage(MessageQueueType::AllianceJoin, false, Payload::List{});
  Queue().CheckMessageQueue(MessageQueueType::PVP);
  Queue().CheckMessageQueue(MessageQueueType::AllianceJoin);
  EXPECT_THAT(shown_, ElementsAre(400));
  EXPECT_FALSE(Queue().IsContainKey(MessageQueueType::AllianceJoin));
}

}  // namespace
