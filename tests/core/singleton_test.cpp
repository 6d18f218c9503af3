/*
 * Checks the lifetime of shared instances and the two helpers that carry on after an exception,
 * SessionReset and EventHelper. Wallet is a plain singleton that can be cleared and made anew,
 * Beacon a component whose instance follows its node.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "core/component_singleton.h"
#include "core/event_helper.h"
#include "core/session_reset.h"
#include "engine/scene/node.h"
#include "tests/support/log_check.h"

namespace {

struct Wallet : Singleton<Wallet> {
  int ClearAndCount() {
    // Clear replaces the instance while this method still runs on the old one, which must live
    // until the return reads its coins.
    Clear();
    return coins;
  }

  int coins = 0;
};

TEST(Singleton, AModelMayReplaceItselfAndItsCallbacksThenEnd) {
  Wallet::Instance().coins = 5;
  const Action earn{&Wallet::Instance(), [] { ++Wallet::Instance().coins; }};
  EXPECT_EQ(Wallet::Instance().ClearAndCount(), 5);
  // The action belongs to the cleared wallet, so it does nothing instead of adding a coin to the
  // new one.
  earn();
  EXPECT_EQ(Wallet::Instance().coins, 0);
}

struct Beacon : EngineSingleton<Beacon> {};

TEST(Singleton, TheLatestComponentIsTheInstanceUntilAnyIsDestroyed) {
  EXPECT_FALSE(Beacon::Instance());
  const auto first = Node::Create("First")->Add<Beacon>();
  const auto second = Node::Create("Second")->Add<Beacon>();
  EXPECT_EQ(Beacon::Instance(), second);
  first->Destroy();
  EXPECT_FALSE(Beacon::Instance());
}

TEST(SessionReset, GoesOnPastAStepThatThrows) {
  ExpectError("broken");
  Wallet::Instance().coins = 5;
  SessionReset::Add([] { throw std::runtime_error("broken"); });
  SessionReset::Add(&Wallet::Clear);
  SessionReset::Run();
  EXPECT_EQ(Wallet::Instance().coins, 0);
}

TEST(EventHelper, ReportsOnceEvenWhenTheHandlerThrows) {
  std::string reports;
  EventHelper::Instance().OnException = [&](const std::exception& error) {
    reports += error.what();
    throw std::runtime_error("again");
  };
  // An empty function is passed over without a report.
  EventHelper::Do(std::function<void(int)>(), 1);
  EventHelper::Do([](const char* text) { throw std::runtime_error(text); }, "broken");
  // The handler's own exception neither escapes nor is reported in turn.
  EXPECT_EQ(reports, "broken");
}

}  // namespace
