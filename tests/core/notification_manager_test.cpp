#include "core/notification_manager.h"

#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
#define BH_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BH_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef BH_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include <cstdint>
#include <thread>

#include "tests/support/log_check.h"

namespace {

// The bytes that the whole process holds on the heap just now.
std::int64_t HeapBytes() {
#ifdef BH_HEAP_FROM_SANITIZER
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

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

// A burst needs room in the queue it waits in, whether posted between ticks or during a delivery;
// once it has gone out, the bus holds no more than before it.
TEST_F(EventBus, ABurstGivesBackItsRoomOnceDelivered) {
  constexpr int kBurst = 1000;
  Listen("X", {this, &EventBus::A});
  Listen("burst", {this, [] {
                     for (int i = 0; i < kBurst; ++i) Notify("X");
                   }});
  Notify("X");
  EXPECT_EQ(Tick(), "A");
  EXPECT_EQ(Tick(), "");
  const std::int64_t before = HeapBytes();

  for (int i = 0; i < kBurst; ++i) Notify("X");
  EXPECT_EQ(Tick(), std::string(kBurst, 'A'));
  Notify("burst");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), std::string(kBurst, 'A'));
  // Each queued event takes some twenty bytes: a thousand kept would show as tens of kilobytes.
  EXPECT_LT(HeapBytes() - before, 4096);
}

}  // namespace
