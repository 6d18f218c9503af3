/*
 * Reads whole files, checks relative names and replaces files in one step. An AtomicFile collects
 * its bytes in a ".part" file beside the target, and Commit renames that over the target, so a
 * reader finds the old content or the new but no mixture. Without a successful Commit, the
 * destructor removes the temporary file.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

constexpr mode_t kFileMode = 0666;  // Narrowed by the umask.
constexpr mode_t kOwnerOnlyMode = 0600;

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path) {
  // Taken first, since later calls may overwrite errno.
  const std::string reason = std::generic_category().message(errno);
  throw StorageError(fmt::format("cannot {} {}: {}", action, path.string(), reason));
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) Fail("read", path);
  std::string bytes;
  std::array<char, 64 * 1024> block;
  // A count of 0 means the end or an error; ferror tells them apart afterwards.
  while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    bytes.append(block.data(), count);
  }
  if (std::ferror(file.get())) Fail("read", path);
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access) {
  AtomicFile file(path, access);
  file.Write(bytes);
  file.Commit();
}

// Takes "a/b.png", but not "/a", "a//b", "a/" or the empty name, which all have an empty segment,
// nor "a/../b". The unsigned char keeps UTF-8 bytes above 0x7F from comparing as negative and so
// as control characters.
bool IsSafeRelativePath(std::string_view name) {
  if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
  for (;;) {
    const size_t slash = name.find('/');
    const std::string_view segment = name.substr(0, slash);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) return true;
    name.remove_prefix(slash + 1);
  }
}

// The temporary name is fixed, so what a killed process left is reused and never piles up.
AtomicFile::AtomicFile(std::filesystem::path target, FileAccess access)
    : target_(std::move(target)), temporary_(target_.string() + ".part") {
  // A directory that could not be made shows up as the failure of open below.
  std::error_code reported_by_open;
  std::filesystem::create_directories(target_.parent_path(), reported_by_open);
  const mode_t mode = access == FileAccess::kOwnerOnly ? kOwnerOnlyMode : kFileMode;
  descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (descriptor_ < 0) Fail("write", target_);
  // A temporary file that a killed process left keeps the mode it was made with.
  if (access == FileAccess::kOwnerOnly && ::fchmod(descriptor_, kOwnerOnlyMode) != 0) {
    Fail("write", target_);
  }
}

AtomicFile::~AtomicFile() {
  if (descriptor_ < 0) return;
  ::close(descriptor_);
  ::unlink(temporary_.c_str());
}

// One write may take only part of the bytes, so the rest is offered again, as it is after an
// interrupting signal.
void AtomicFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      Fail("write", target_);
    }
  }
}

void AtomicFile::Commit() {
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (::fdatasync(descriptor_) != 0) Fail("write", target_);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail("replace", target_);
  ::close(descriptor_);
  // Tells the destructor that nothing is left to close or unlink.
  descriptor_ = -1;
}
