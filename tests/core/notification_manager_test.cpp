#include "core/notification_manager.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/log_check.h"

namespace {

class EventBus : public testing::Test, public Object {
 public:
  void A() { heard += 'A'; }
  void B() { heard += 'B'; }
  void Once() {
    heard += '1';
    Unlisten("X", {this, &EventBus::Once});
  }
  void Number(int number) { heard += std::to_string(number); }

  // What one dispatch step delivers.
  std::string Tick() {
    NotificationManager::Instance().Update();
    return std::exchange(heard, {});
  }

  std::string heard;
};

TEST_F(EventBus, DeliversOnTheNextTickToEachListenerOnce) {
  Notify("X");  // Nobody has listened yet, so this one is dropped.
  Listen("X", {this, &EventBus::A});
  Listen("X", {this, &EventBus::B});
  Listen("X", {this, &EventBus::A});
  std::thread([] { Notify("X"); }).join();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Tick(), "AB");
  EXPECT_EQ(Tick(), "");
}

TEST_F(EventBus, AnEventPostedDuringADeliveryWaitsForAQuietTick) {
  Listen("first", {this, [] { Notify("delayed"); }});
  Listen("delayed", {this, &EventBus::A});
  Listen("busy", {this, &EventBus::B});
  Notify("first");
  EXPECT_EQ(Tick(), "");
  Notify("busy");
  EXPECT_EQ(Tick(), "B");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), "A");
}

TEST_F(EventBus, ChangesAndFailuresDuringADeliverySkipNobody) {
  ExpectError("CallbackError:X : broken");
  Listen("X", {this, &EventBus::Once});
  Listen("X", {this, &EventBus::A});
  Listen("X", {this, [] { throw std::runtime_error("broken"); }});
  Listen("X", {this, [this] { Listen("X", {this, &EventBus::B}); }});
  NotifyImmediate("X");
  NotifyImmediate("X");
  EXPECT_EQ(heard, "1ABAB");
}

TEST_F(EventBus, AListenerEndsWithItsOwnerOrItsRemoval) {
  Scope open;
  Listen("X", {open, this, &EventBus::A});
  Listen("X", {this, [this] { B(); }});
  Listen<int>("N", {this, &EventBus::Number});
  Notify("X");
  Notify("N", 1);
  open.End();
  NotificationManager::Instance().RemoveAll("X", this);
  Unlisten("N", {this, &EventBus::Number});
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(NotificationManager::Instance().ListenerCount(), 0);
}

TEST_F(EventBus, ValuesAreCastWithACheck) {
  Listen<int>("N", {this, &EventBus::Number});
  Listen<Payload>("pair",
                  {this, [this](const Payload& pair) { heard += pair.At(1).As<std::string>(); }});
  ExpectError("CallbackError:N : the payload holds float, not int");
  Notify("N", 5);
  Notify("N", 6.0F);
  Notify("pair", 7, "seven");
  EXPECT_EQ(Tick(), "5seven");
  EXPECT_THROW(Listen("N", {this, &EventBus::A}), std::logic_error);
}

}  // namespace
