/*
 * Checks the file helpers beneath the downloads: reading a compressed file with a packaged copy to
 * fall back on, copying folders, and keeping names inside the data folder.
 */
#include "assets/download/file_system.h"

#include "assets/download/data_folder.h"
#include "engine/storage/deflate.h"
#include "engine/storage/files.h"
#include "tests/support/log_check.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(ContentFiles, ADownloadHidesThePackagedCopyUnlessItIsDamaged) {
  const TempDir package;
  int64_t code = -1;
  const auto read = [&] {
    return CFileSytem::ReadBinaryFileWithBackup("exceldata/T.bytes", code, package.Path());
  };
  EXPECT_EQ(read(), std::nullopt);
  EXPECT_EQ(code, CFileSytem::kNotFound);

  // Both copies are stored deflated, and the reader returns them inflated. Their different texts
  // show which one was read.
  WriteFileAtomically(package / "exceldata/T.bytes", Deflate("packaged"));
  ASSERT_TRUE(CFileSytem::WriteAStringFile("exceldata/T.bytes", Deflate("downloaded")));
  EXPECT_EQ(read(), "downloaded");
  EXPECT_EQ(code, 0);

  // This byte cannot start a deflate stream, so the downloaded copy fails to inflate and the
  // packaged one is used after the error is logged.
  CFileSytem::WriteAStringFile("exceldata/T.bytes", "\xFF");
  ExpectError("read binary file error1 exceldata/T.bytes");
  EXPECT_EQ(read(), "packaged");
}

TEST(ContentFiles, CopyingAFolderReplacesFilesOnlyWhenAsked) {
  const TempDir root;
  WriteFileAtomically(root / "from/deep/a", "new");
  WriteFileAtomically(root / "from/b", "new");
  WriteFileAtomically(root / "to/b", "old");
  // A source folder that does not exist is passed over without an exception.
  CFileSytem::CopyFolder(root / "missing", root / "to", true);
  // Without replacing, "deep/a" is still added, while the existing "b" keeps its old bytes.
  CFileSytem::CopyFolder(root / "from", root / "to", false);
  EXPECT_EQ(ReadFile(root / "to/deep/a"), "new");
  EXPECT_EQ(ReadFile(root / "to/b"), "old");
  CFileSytem::CopyFolder(root / "from", root / "to", true);
  EXPECT_EQ(ReadFile(root / "to/b"), "new");
}

TEST(ContentFiles, DataFolderNamesCannotLeaveIt) {
  using Files = AppPersistentDataPathFileHelper;
  Files::CreateLocalFile("cache/a", "bytes");
  EXPECT_EQ(Files::GetLocalFile("cache/a"), "bytes");
  EXPECT_THROW(Files::CreateLocalFile("../a", "bytes"), StorageError);
  // An empty name would mean the data folder itself, so deleting it is refused.
  EXPECT_THROW(Files::DeleteDir("", true), StorageError);
  Files::DeleteDir("cache/", true);
  EXPECT_EQ(Files::GetLocalFile("cache/a"), std::nullopt);
}

}  // namespace
