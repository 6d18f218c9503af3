/*
 * Checks the readers and the writer of the update lists: the server's list of files, the local
 * record of downloads and the list of optional bundles. A broken or foreign server list is refused
 * as a whole with StorageError, whereas the local record drops a bad entry and keeps the others.
 */
#include "assets/update/file_lists.h"

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "tests/support/log_check.h"

namespace {

// 32 characters is the length of an MD5 digest in hex.
const std::string kDigestA(32, 'A');
const std::string kDigestB(32, 'B');

TEST(FileLists, AServerListKeepsTheLastEntryOfANameAndCountsOddSizesAsOne) {
  const auto files = ReadServerList(fmt::format(
      R"(<r><l><f file="a" md5="{0}" size="5"/><f file="b" md5="{0}" size="big"/>
               <f file="c" md5="{0}" size="-4"/><f file="a" md5="{1}" size="7"/></l></r>)",
      kDigestA, kDigestB));
  // "a" takes digest and size from its second entry yet appears once, in first place. The sizes
  // "big" and "-4" both become 1.
  EXPECT_EQ(files,
            (std::vector<ListedFile>{{"a", kDigestB, 7}, {"b", kDigestA, 1}, {"c", kDigestA, 1}}));
  EXPECT_TRUE(ReadServerList("<r><l/></r>").empty());
}

TEST(FileLists, WhatIsNotAServerListIsRefused) {
  const auto entry = [](const char* name) {
    return fmt::format(R"(<f file="{}" md5="{}"/>)", name, kDigestA);
  };
  // A sign-in page can parse as XML with a root and one child, much like an empty list, so
  // well-formed input alone is not enough. The last two entries are complete but have names that
  // lead out of the folder.
  for (const std::string& xml : std::vector<std::string>{
           "", "Bad gateway", "<html><head/><body>Sign in</body></html>", "<r><l>", "<r/>",
           "<html><body>Sign in</body></html>", "<?xml version=\"1.0\"?><r><l/></r>",
           "<r>" + entry("a") + "</r>", "<r><l><f file=\"a\"/></l></r>",
           "<r><l>" + entry("../a") + "</l></r>", "<r><l>" + entry("/a") + "</l></r>"}) {
    EXPECT_THROW(ReadServerList(xml), StorageError) << xml;
  }
}

TEST(FileLists, ARecordHasItsFixedFormAndDropsUnsafeNames) {
  EXPECT_EQ(WriteDownloadRecord({{"a&b", kDigestA, 3}}, RecordSizes::Written),
            "<FileList>\n  <file filename=\"a&amp;b\" md5=\"" + kDigestA +
                "\" size=\"3\" />\n</FileList>\n");
  ExpectError("../../victim");
  // Writing does not check names, so the unsafe one gets into the text and is dropped on reading.
  EXPECT_EQ(ReadDownloadRecord(WriteDownloadRecord({{"../../victim", kDigestA}, {"a", kDigestB}},
                                                   RecordSizes::Omitted)),
            (std::vector<ListedFile>{{"a", kDigestB}}));
}

TEST(FileLists, OptionalGroupsGoByOrderThenByPlace) {
  const auto group = [](const char* name, const char* bundle) {
    return fmt::format(R"(<{0}><a relativeFile="{0}" remoteFile="{0}"><d ab="{1}"/></a></{0}>)",
                       name, bundle);
  };
  const auto list =
      OptionalBundleList::Read("<r><other/><ADD>" + group("g2", "w") + group("g0", "x") +
                               group("g1", "y") + group("h0", "z") + "</ADD></r>");
  // The digit in the group name is the order, and equal digits keep their place in the list: g0
  // and h0 give x and z, then g1 gives y and g2 gives w.
  EXPECT_EQ(list.background_bundles, (std::vector<std::string>{"x", "z", "y", "w"}));
  EXPECT_THROW(OptionalBundleList::Read("<r><ADD>" + group("g0", "../x") + "</ADD></r>"),
               StorageError);
  EXPECT_THROW(OptionalBundleList::Read("<html><body/></html>"), StorageError);
}

}  // namespace
