// Content files: the downloaded copy first, then the packaged one. File errors are logged or give
// an empty result; they do not throw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/byte_buffer.h"

class CFileSytem {
 public:
  // The `retCode` of a file that has no copy at all.
  static constexpr int64_t kNotFound = 404;

  static std::string RelativePathToOutterPath(const std::string& relative);
  static std::string RelativePathToBackupPath(const std::string& backupDir,
                                              const std::string& relative);

  static std::string ReadAStringFileWithBackup(const std::string& relativeFile,
                                               const std::string& backUpDir);
  // Inflated. A damaged download gives way to the packaged copy; a damaged packaged copy throws.
  static std::optional<ByteBuffer> ReadBinaryFileWithBackup(const std::string& relativeFile,
                                                            int64_t& retCode,
                                                            const std::string& backUpDir);

  // Both also take a file, http or https address, and block until it is fetched.
  static std::string ReadAStringFile(const std::string& filePath);
  static std::optional<std::string> ReadBinaryFile(const std::string& filePath);

  // Both replace the file whole or not at all. The first writes below the downloaded root.
  static bool WriteAStringFile(const std::string& relativeFile, std::string_view text);
  static bool WriteStringToFile(const std::string& path, std::string_view text);

  // Raw DEFLATE. Both throw StorageError.
  static ByteBuffer DecompressFile(const std::string& path);
  static ByteBuffer DecompressBytes(std::string_view bytes);

  static void DeleteFile(const std::string& path);
  static void DeleteDirectory(const std::string& path);
  static bool CopyFile(const std::string& source, const std::string& dest);
  // Creates the folder that would hold the file.
  static void CheckDirectory(const std::string& filePath);
  static void CopyFolder(const std::string& sourceDir, const std::string& destDir, bool overwrite);
};
