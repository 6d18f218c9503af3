/*
 * Checks which links Desktop agrees to open and that Device keeps its id when its service is made
 * again.
 */
#include <gtest/gtest.h>

#include "engine/base/service.h"
#include "engine/storage/preferences.h"
#include "engine/system/desktop.h"
#include "engine/system/device.h"
#include "tests/support/log_check.h"

namespace {

TEST(Desktop, OpensWebLinksOnly) {
  Desktop desktop;
  for (const char* url : {"", "file:///etc/passwd", "--help", "http://", "https:///x", "http://a b",
                          "http://a\nb", "javascript:http://a"}) {
    ExpectError("Refused to open");
    EXPECT_FALSE(desktop.OpenLink(url)) << url;
  }
  EXPECT_TRUE(desktop.OpenLink("HTTPS://example.org/#/voucher?a=1&b=2"));
  EXPECT_EQ(desktop.OpenedLinks(),
            std::vector<std::string>{"HTTPS://example.org/#/voucher?a=1&b=2"});
}

TEST(Device, KeepsItsIdAcrossRestarts) {
  const std::string id = Service<Device>().UniqueId();
  ResetService<Device>();
  // With both services dropped, an equal id cannot come from a value that either object still held
  // in memory.
  ResetService<Preferences>();
  EXPECT_EQ(id.size(), 32U);
  EXPECT_EQ(Service<Device>().UniqueId(), id);
  EXPECT_GT(Service<Device>().memory_mb, 0);
}

}  // namespace
