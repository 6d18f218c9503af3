/*
 * Checks file access, device lookup, MD5 and the two ciphers by reading back what was written or
 * comparing with known results. Tests that need files make their own TempDir, so none sees
 * another's. The device test sets up the AppFolders and Device services before it asks for
 * anything, and the salt test changes the settings only after checking the default.
 */
#include "util/file_helper.h"

#include <gmock/gmock.h>

#include <sstream>

#include "config/settings_file.h"
#include "engine/base/service.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "engine/system/device.h"
#include "tests/support/log_check.h"
#include "tests/support/temp_dir.h"
#include "util/crypter.h"
#include "util/md5.h"
#include "util/run_platform_helper.h"

namespace {

using enum FileOpenMode;
using testing::ElementsAre;

TEST(FileHelper, EachModeOnAnExistingAndAMissingFile) {
  // Open and OpenOrCreate write from the start without cutting the file, so "new" over "old text"
  // leaves "new text". Create and Truncate empty it first, but Truncate needs an existing file,
  // while CreateNew refuses one.
  const struct {
    FileOpenMode mode;
    std::string_view over_old, over_nothing;
  } cases[] = {{CreateNew, "fails", "new"}, {Create, "new", "new"},
               {Open, "new text", "fails"}, {OpenOrCreate, "new text", "new"},
               {Truncate, "new", "fails"},  {Append, "old textnew", "new"}};
  // Turns a StorageError into the word "fails", so that refusals and contents compare in one
  // table. Other exceptions still escape and fail the test.
  const auto write = [](const std::filesystem::path& file, FileOpenMode mode) -> std::string {
    try {
      FileHelper::WriteAllText(file, "new", mode);
      return FileHelper::ReadAllText(file);
    } catch (const StorageError&) {
      return "fails";
    }
  };
  for (const auto& each : cases) {
    const TempDir dir;
    FileHelper::WriteAllText(dir / "old", "old text");
    EXPECT_EQ(write(dir / "old", each.mode), each.over_old);
    EXPECT_EQ(write(dir / "missing", each.mode), each.over_nothing);
    // WriteAllText creates no parent folder in any mode, unlike WriteBytes in the next test.
    EXPECT_EQ(write(dir / "no folder/file", each.mode), "fails");
  }
}

TEST(FileHelper, LinesAndSizes) {
  using namespace std::string_view_literals;
  const TempDir dir;
  // A missing file gives no list at all, whereas an empty file gives a list without elements.
  EXPECT_FALSE(FileHelper::ReadLines(dir / "a"));
  FileHelper::WriteLinesText(dir / "a", {});
  EXPECT_THAT(*FileHelper::ReadLines(dir / "a"), ElementsAre());
  FileHelper::WriteBytes(dir / "deep/er/b", "\xEF\xBB\xBFone\r\n\ntwo\0three"sv);
  // The byte order mark is dropped, \r\n and \n both end a line, and reading stops at the zero
  // byte, so "three" is not returned.
  EXPECT_THAT(*FileHelper::ReadLines(dir / "deep/er/b"), ElementsAre("one", "", "two"));
  // Subfolders count too: 3 bytes of mark, 3 + 2 for the first line, 1 for the empty one, 3 + 1 +
  // 5 for the rest, and 0 for file a.
  EXPECT_EQ(FileHelper::GetDirectorySize(dir.Path()), 18);
  EXPECT_EQ(FileHelper::GetDirectorySize(dir / "missing"), 0);
}

TEST(RunPlatformHelper, AnUnlistedDeviceTakesItsPlatformsEntry) {
  const TempDir content;
  Service<AppFolders>().SetContent(content.Path());
  Service<Device>().platform = Platform::Android;
  FileHelper::WriteAllText(content / "DeviceInfo.txt",
                           R"({"Unknown":{"RAMSize":1},"Unknown_Android":{"RAMSize":512}})");
  // The entry with the platform's suffix is preferred to the plain "Unknown", which would give 1.
  EXPECT_EQ(RunPlatformHelper::DeviceInfo().RAMSize, 512);
  EXPECT_EQ(UtilityPath::GetDir(UtilityPath::GetExterPath()),
            Service<AppFolders>().Data().string() + "/");
}

TEST(Md5, FilesTextsAndPiecesAgree) {
  const TempDir dir;
  FileHelper::WriteAllText(dir / "abc", "abc");
  EXPECT_EQ(Md5Util::Md5SumFile(dir / "abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Md5Util::Md5SumFile(dir / "missing"), "");
  MD5 md5;
  md5.TransformBlock("a");
  // The digest can be read only once the final block has closed the message.
  EXPECT_THROW(md5.Hash(), std::logic_error);
  md5.TransformFinalBlock("bc");
  EXPECT_TRUE(md5.Hash().starts_with("\x90\x01\x50\x98"));
  EXPECT_EQ(std::string(md5.Hash()), md5.ComputeHash("abc"));

  // Pieces of larger buffers, copied on as they are hashed.
  std::string copy(4, '.');
  // Takes 2 bytes from index 1 and copies them to index 1 of copy, giving ".ab.". With the "c"
  // below, the message is "abc" again, so nothing of the earlier digest may remain.
  EXPECT_EQ(md5.TransformBlock("xab", 1, 2, &copy, 1), 2U);
  EXPECT_EQ(md5.State(), 1);
  EXPECT_EQ(copy, ".ab.");
  EXPECT_EQ(md5.TransformFinalBlock("cx", 0, 1), "c");
  EXPECT_EQ(md5.State(), 0);
  EXPECT_EQ(md5.Hash(), md5.ComputeHash("-abc-", 1, 3));
  EXPECT_THROW(md5.ComputeHash("abc", 2, 2), std::out_of_range);
  // Three bytes written from index 2 would need five places, and copy has four.
  EXPECT_THROW(md5.TransformBlock("abc", 0, 3, &copy, 2), std::out_of_range);
  md5.Clear();
  EXPECT_EQ(md5.Hash(), "");
}

TEST(Crypter, DesMatchesItsStandardsExample) {
  CrypterDES des;
  des.SetKeyBytes("\x01\x23\x45\x67\x89\xAB\xCD\xEF", "\x12\x34\x56\x78\x90\xAB\xCD\xEF");
  std::stringstream plain("Now is t"), cipher;
  ASSERT_TRUE(des.Encrypt(plain, cipher));
  // Only the first block is compared, since the output may continue with padding.
  EXPECT_EQ(cipher.str().substr(0, 8), "\xE5\xC7\xCD\xDE\x87\x2B\xF2\x7C");
}

TEST(Crypter, OnlyIntactDataComesBack) {
  const CrypterAES writer("key", "iv"), reader("key", "iv");
  // Empty data must come back as an empty string, not as a failed decryption.
  for (const std::string& data : {std::string(), std::string(10000, '\xF0')}) {
    EXPECT_EQ(reader.Decrypt(*writer.Encrypt(data)), data);
  }
  ExpectError("data corrupted.");
  std::stringstream too_short("\x7F\x7F\x7F\x7F..."), cipher;
  // The stream overload's output is not accepted by the Decrypt that takes a string, which logs
  // the error and returns nothing.
  writer.Encrypt(too_short, cipher);
  EXPECT_FALSE(reader.Decrypt(cipher.str()));
  // Eleven bytes cannot be whole AES blocks of 16.
  EXPECT_FALSE(reader.Decrypt("not a block"));
}

// Files stored under the salt that the client has always used still read, and a deployment may
// give its own.
TEST(Crypter, DerivesKeysWithTheSaltOfTheSettings) {
  const auto hex = [](const std::string& bytes) {
    std::string text;
    // Without the cast, a signed char such as 0xcc would be formatted as the negative number -34.
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
  };
  EXPECT_EQ(hex(Crypter::GetPasswordBytes("key", 16)), "cc3b8dfa4c0a6a97188fa99ec0238672");

  ApplySettings(R"({"CrypterSalt": "00000000000000000000000000000000"})");
  // The same password and length now give other bytes, so the salt is not fixed by the first
  // derivation.
  EXPECT_EQ(hex(Crypter::GetPasswordBytes("key", 16)), "a0ae5ff267b7df50f0aa03ef92adf3a4");
}

}  // namespace
