// The platform's logic against the desktop SDK, without a running game.
#pragma once

#include <gmock/gmock.h>

#include "platform/sdk/sdk_answers.h"
#include "platform/sdk_manager.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "tests/support/log_check.h"
#include "tests/support/sample_tables.h"

class WithSdk : public testing::Test {
 protected:
  void SetUp() override { SDKManager::Instance().Start(host); }

  const std::shared_ptr<sandbox::DesktopSdk> host = std::make_shared<sandbox::DesktopSdk>();
};

// Each event so far as "<number> <parameters>", without the blank when it has none.
inline std::vector<std::string> Events(const sandbox::DesktopSdk& sdk) {
  std::vector<std::string> events;
  for (const SdkArguments& call : sdk.Calls("UserDefinedEvent")) {
    const std::string& text = std::get<std::string>(call.at(3));
    events.push_back(std::get<std::string>(call.at(1)) + (text.empty() ? "" : " ") + text);
  }
  return events;
}
