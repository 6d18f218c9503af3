// Whole-file reads and all-or-nothing writes. Bytes travel as std::string.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A file or stored format that cannot be read or written. The message names it and says why.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True for an existing regular file. Never throws.
bool FileExists(const std::filesystem::path& path);

// Throws StorageError.
std::string ReadFile(const std::filesystem::path& path);

// Who may read a file that is written: anyone the umask allows, or its owner alone.
enum class FileAccess { kShared, kOwnerOnly };

// Creates missing folders. Whenever the process dies, the path holds the old bytes or the new ones.
// Throws StorageError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::kShared);

// Whether a name from outside may be joined to a folder: it is relative, and has no empty, "." or
// ".." segment, no backslash and no control character.
bool IsSafeRelativePath(std::string_view name);

// A file written piece by piece beside its target, which it replaces only on Commit(). Dropped
// before that, it leaves nothing behind. Every operation throws StorageError.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target, FileAccess access = FileAccess::kShared);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(std::string_view bytes);
  void Commit();

  // Where the bytes written so far can be examined.
  const std::filesystem::path& TemporaryPath() const { return temporary_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
};
