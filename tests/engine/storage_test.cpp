/*
 * Checks that stored data comes back whole or is refused with a StorageError, across atomic files,
 * digests, deflated streams, bundles, manifests and preferences. The tests on disk share one path
 * in a temporary folder, and often write it, damage it or block it before opening it again.
 * Preferences are saved when the store is destroyed, so inner scopes and temporaries stand for a
 * program that ends and starts again. ExpectError comes before the step that logs the error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/bundle.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/storage/deflate.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"
#include "engine/storage/preferences.h"
#include "tests/support/log_check.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::string_view_literals;

class Storage : public testing::Test {
 protected:
  TempDir folder;
  // Declared after folder, whose path it uses. The directories in it do not exist yet, so the
  // first write has to make them.
  const std::filesystem::path file = folder.Path() / "made/on/demand.bin";
};

TEST_F(Storage, AnUnfinishedWriteLeavesTheOldFileAndNothingElse) {
  WriteFileAtomically(file, "old");
  {
    // Goes out of scope without being committed, so the new text must vanish. The count of one
    // entry below shows that no partial file stays either.
    AtomicFile replacement(file);
    replacement.Write("new");
    EXPECT_EQ(ReadFile(file), "old");
  }
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

  EXPECT_THROW(ReadFile(folder.Path() / "missing"), StorageError);
  EXPECT_THROW(ReadFile(folder.Path()), StorageError);
  EXPECT_THROW(WriteFileAtomically(file / "below-a-file", ""), StorageError);
}

TEST_F(Storage, OnlyPlainRelativeNamesAreSafe) {
  for (const auto name : {"a", "assets/ui/a b.bundle", "a..b/.c"}) {
    EXPECT_TRUE(IsSafeRelativePath(name)) << name;
  }
  // The sv suffix keeps the length of "a\0b"; read as a C string it would end at the zero and pass
  // as "a". Dots are refused only as a whole part of a path, which is why "a..b/.c" above is fine.
  for (const auto name : {""sv, "/etc/x"sv, ".."sv, "a/../../b"sv, "a/.."sv, "."sv, "a//b"sv,
                          "a/"sv, "a\\b"sv, "a\0b"sv}) {
    EXPECT_FALSE(IsSafeRelativePath(name)) << name;
  }
}

TEST_F(Storage, DigestsAreUpperCaseAndEmptyForAMissingFile) {
  EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // A missing file gives an empty digest and no exception, so callers can compare digests without
  // first asking whether the file exists.
  EXPECT_EQ(Md5HexOfFile(file), "");
  const std::string large(200'000, 'x');
  WriteFileAtomically(file, large);
  EXPECT_EQ(Md5HexOfFile(file), Md5Hex(large));
}

TEST_F(Storage, InflateRefusesAStreamThatIsCutOrDamaged) {
  const std::string text(100'000, 'x');
  const std::string stream = Deflate(text);
  EXPECT_EQ(Inflate(stream), text);
  // Empty text still deflates to a stream with an end mark, so it survives the round trip. No
  // bytes at all is a stream cut short and is refused below.
  EXPECT_EQ(Inflate(Deflate("")), "");
  EXPECT_THROW(Inflate(stream.substr(0, stream.size() / 2)), StorageError);
  EXPECT_THROW(Inflate("\xFF\xFF\xFF"), StorageError);
  EXPECT_THROW(Inflate(""), StorageError);
}

TEST_F(Storage, AnInflatedBufferHoldsItsBytesAndLeavesNothingBehindWhenMoved) {
  const std::string text = "a table's rows " + std::string(70'000, 'r');
  ByteBuffer inflated = InflateToBuffer(Deflate(text));
  EXPECT_EQ(inflated, text);
  EXPECT_THROW(InflateToBuffer(Deflate(text).substr(0, 100)), StorageError);

  ByteBuffer kept = std::move(inflated);
  EXPECT_EQ(kept, text);
  EXPECT_TRUE(inflated.empty());  // NOLINT(bugprone-use-after-move): what a move leaves
  EXPECT_EQ(inflated.view(), "");
  ByteBuffer copy = kept;
  // Writing into the copy must not reach the buffer it came from, so a copy owns its bytes.
  copy.data()[0] = 'A';
  EXPECT_EQ(kept, text);
}

TEST_F(Storage, AnOpenBundleKeepsItsContentWhenTheFileIsReplaced) {
  WriteFileAtomically(file, PackBundle({{"ui/a.xml", "<A/>"}, {"empty", ""}}));
  const auto bundle = Bundle::Open(file);
  // Replaces the file under the open bundle, which must go on serving the old entries, while a new
  // Open sees the empty bundle.
  WriteFileAtomically(file, PackBundle({}));

  // Names come sorted, not in the order they were packed.
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"empty", "ui/a.xml"}));
  EXPECT_EQ(bundle->Read("ui/a.xml"), "<A/>");
  EXPECT_EQ(bundle->Read("empty"), "");
  // An entry is found by its whole name, not by the last part of it.
  EXPECT_FALSE(bundle->Contains("a.xml"));
  EXPECT_THROW(bundle->Read("a.xml"), StorageError);
  EXPECT_TRUE(Bundle::Open(file)->Names().empty());
}

TEST_F(Storage, PicturesAreStoredAsTheyAreAndTextIsDeflated) {
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(4000, 'p');
  const std::string text(4000, 't');
  const std::string packed = PackBundle({{"page.png", png}, {"table.bytes", text}});
  // 4000 equal bytes would shrink to almost nothing if deflated, so finding them unbroken shows
  // that they were stored.
  EXPECT_NE(packed.find(png), std::string::npos);
  EXPECT_EQ(packed.find(text), std::string::npos);
  EXPECT_EQ(Bundle::FromBytes(packed)->Read("page.png"), png);
  EXPECT_EQ(Bundle::FromBytes(packed)->Read("table.bytes"), text);
  // Stored or deflated, the start of an entry is its first bytes, or all of a shorter one.
  const auto bundle = Bundle::FromBytes(packed);
  EXPECT_EQ(bundle->ReadStart("page.png", 24), png.substr(0, 24));
  EXPECT_EQ(bundle->ReadStart("table.bytes", 3000), text.substr(0, 3000));
  // Asks for more than the entry's 4000 bytes and gets all of them, without an error.
  EXPECT_EQ(bundle->ReadStart("table.bytes", 5000), text);
  EXPECT_THROW(bundle->ReadStart("page", 24), StorageError);
}

TEST_F(Storage, BundleBytesDoNotDependOnTheTimeZone) {
  // The zones lie 17 hours apart: in this notation EAST-9 is nine hours ahead of UTC and WEST8
  // eight behind. A local time written into the bytes would differ.
  const auto pack_in = [](const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
    return PackBundle({{"a", "text"}});
  };
  EXPECT_EQ(pack_in("EAST-9"), pack_in("WEST8"));
  // The zone belongs to the whole process, so it is put back for the tests that follow.
  unsetenv("TZ");
  tzset();
}

TEST_F(Storage, NoDamagedByteOfABundleYieldsWrongContent) {
  const std::string content = "The quick brown fox jumps over the lazy dog";
  const std::string intact = PackBundle({{"a", content}});
  for (size_t i = 0; i < intact.size(); ++i) {
    std::string damaged = intact;
    // Flips one bit. Some bytes may not matter to the content, so reading it correctly is accepted
    // as well as a StorageError; wrong content or another exception fails.
    damaged[i] ^= 0x10;
    try {
      EXPECT_EQ(Bundle::FromBytes(damaged)->Read("a"), content) << "byte " << i;
    } catch (const StorageError&) {
    }
    // A shortened bundle has to be refused on opening, before any entry is read, even if a single
    // byte is gone.
    EXPECT_THROW(Bundle::FromBytes(intact.substr(0, i)), StorageError) << "cut at " << i;
  }
  EXPECT_THROW(Bundle::Open(file), StorageError);
}

TEST_F(Storage, AManifestKeepsSharedDependenciesAndRefusesACycle) {
  const BundleManifest diamond(
      {{"top", {"right", "left"}}, {"left", {"base"}}, {"right", {"base"}}});
  const auto read = BundleManifest::Read(*Bundle::FromBytes(diamond.Pack()));
  // The order given is kept, not sorted, and an unknown bundle has no dependencies instead of
  // being an error.
  EXPECT_EQ(read.DirectDependencies("top"), (std::vector<std::string>{"right", "left"}));
  EXPECT_TRUE(read.DirectDependencies("unknown").empty());

  // In turn: a cycle of three, a bundle that needs itself, a name that climbs out of the folder, a
  // number for a list, a document that is not an object, and no text.
  for (const char* json :
       {R"({"bundles":{"a":["b"],"b":["c"],"c":["a"]}})", R"({"bundles":{"a":["a"]}})",
        R"({"bundles":{"a":["../b"]}})", R"({"bundles":{"a":1}})", "[]", ""}) {
    EXPECT_THROW(BundleManifest::Parse(json), StorageError) << json;
  }
}

TEST_F(Storage, PreferencesSurviveARestartWithTheirTypes) {
  {
    Preferences store(file);
    store.SetInt("count", -3);
    store.SetFloat("volume", 1);
    store.SetString("name", "旗\n\"");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  const Preferences store(file);
  EXPECT_EQ(store.GetInt("count"), -3);
  EXPECT_EQ(store.GetFloat("volume"), 1);
  // The volume was saved as the float 1 and must come back as a float, so asking for an integer
  // gives the default.
  EXPECT_EQ(store.GetInt("volume", 7), 7);
  EXPECT_EQ(store.GetString("name"), "旗\n\"");
  EXPECT_FALSE(store.HasKey("gone"));
}

// As on a full disk: the write fails, and what it held waits for the next save. A row of
// failures is one line in the log, and one more when the store is saved again.
TEST_F(Storage, PreferencesThatCannotBeWrittenKeepTheirChangesForTheNextSave) {
  ExpectError("were not saved");
  // The line about saving again may be logged as low as Info, so the threshold has to let it
  // through.
  SetLogThreshold(LogLevel::Info);
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Info && line.find("Preferences") != std::string_view::npos) {
      lines.emplace_back(line);
    }
  });
  // A directory under the name of the partial file makes the writes fail until it is removed. This
  // also creates the folder around it.
  std::filesystem::create_directories(file.string() + ".part");
  Preferences store(file);
  for (int attempt = 0; attempt < 5; ++attempt) {
    store.SetInt("attempt", attempt);
    store.Save();
  }
  EXPECT_TRUE(store.HasUnsaved());
  EXPECT_FALSE(FileExists(file));
  std::filesystem::remove(file.string() + ".part");
  store.Save();
  EXPECT_FALSE(store.HasUnsaved());
  // Five tries failed, with the values 0 to 4, and the last one is what the later save writes.
  EXPECT_EQ(Preferences(file).GetInt("attempt"), 4);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_THAT(lines[0], testing::HasSubstr("were not saved"));
  EXPECT_THAT(lines[1], testing::HasSubstr("saved again, after 5 failed tries"));
}

TEST_F(Storage, PreferencesThatHoldSecretsAreForTheOwnerAlone) {
  const auto mode = [&] {
    return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
  };
  WriteFileAtomically(file, R"({"token": "old"})");
  // Both the old file and a leftover partial file are open to everyone. Opening the store must
  // narrow the first at once, and saving must not pass on the mode of the second.
  std::filesystem::permissions(file, std::filesystem::perms::all);
  WriteFileAtomically(file.string() + ".part", "left by a killed process");
  std::filesystem::permissions(file.string() + ".part", std::filesystem::perms::all);
  const auto owner = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  {
    Preferences store(file, FileAccess::kOwnerOnly);
    EXPECT_EQ(mode(), owner);
    store.SetString("token", "new");
  }
  EXPECT_EQ(mode(), owner);
  EXPECT_EQ(Preferences(file).GetString("token"), "new");
}

TEST_F(Storage, DamagedPreferencesAreSetAsideWithoutLosingOnesSetAsideBefore) {
  ExpectError("are unreadable");
  const std::string zeros(3, '\0');  // As a file lost by a crash may read.
  // Each round damages the file again after the store has saved a good one. The second damaged
  // file must get a name of its own, or it would replace the first.
  for (const std::string_view damage : {std::string_view(R"({"count": 3,)"), {zeros}}) {
    WriteFileAtomically(file, damage);
    Preferences store(file);
    EXPECT_FALSE(store.HasKey("count"));
    EXPECT_FALSE(store.FromCopy());
    store.SetInt("count", 4);
  }
  EXPECT_EQ(Preferences(file).GetInt("count"), 4);
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"count": 3,)");
  // The file was read without trouble, so there is nothing set aside to name.
  EXPECT_EQ(Preferences(file).SetAside(), "");
  EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), zeros);
}

TEST_F(Storage, DamagedPreferencesAreReadFromTheirCopy) {
  // The temporary store is destroyed at the end of this statement, which writes the file and its
  // copy.
  Preferences(file, FileAccess::kOwnerOnly, Preferences::Copy::kBeside).SetString("token", "old");
  WriteFileAtomically(file, "{\"tok");
  ExpectError("are unreadable");
  const Preferences store(file, FileAccess::kOwnerOnly, Preferences::Copy::kBeside);
  EXPECT_EQ(store.GetString("token"), "old");
  EXPECT_TRUE(store.FromCopy());
  EXPECT_EQ(store.SetAside(), file.string() + ".damaged");
  // Opened without the copy, so the value can only come from the file itself, which was mended
  // from the copy.
  EXPECT_EQ(Preferences(file).GetString("token"), "old") << "put back in place";
}

// What is left of either may be all there is of the token, so neither is written over.
TEST_F(Storage, ADamagedCopyOfDamagedPreferencesIsSetAsideToo) {
  ExpectError("are unreadable");
  ExpectError("copy is unreadable too");
  const std::filesystem::path copy = file.string() + ".copy";
  WriteFileAtomically(file, std::string(3, '\0'));
  // The closing brace is missing, so the copy can't be parsed either, though the token can still
  // be read by eye.
  WriteFileAtomically(copy, R"({"token": "old")");
  {
    Preferences store(file, FileAccess::kOwnerOnly, Preferences::Copy::kBeside);
    EXPECT_FALSE(store.HasKey("token"));
    store.SetString("token", "new");
  }
  EXPECT_EQ(ReadFile(copy.string() + ".damaged"), R"({"token": "old")");
  // The copy is opened as a preferences file of its own, to show that the save renewed it too.
  EXPECT_EQ(Preferences(copy).GetString("token"), "new");
}

}  // namespace
