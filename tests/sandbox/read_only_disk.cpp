/*
 * Makes one folder look to SQLite as if it lay on a read-only disk. The constructor puts functions
 * of this process into the table of system calls of SQLite's "unix" layer, and the destructor puts
 * the saved ones back. Calls that would change something inside the folder fail, and all others go
 * on to the real ones. The folder and the saved calls are shared by the whole process, so only one
 * such disk can exist at a time.
 */
#include "tests/sandbox/read_only_disk.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The library reaches the system through a table of calls, which a test may replace.
std::string folder;
sqlite3_syscall_ptr real_open = nullptr;
sqlite3_syscall_ptr real_access = nullptr;
sqlite3_syscall_ptr real_unlink = nullptr;
sqlite3_syscall_ptr real_mkdir = nullptr;

// The character after the prefix must be a slash: "/a/db" covers "/a/db/x" but not "/a/dbx".
bool Inside(std::string_view path) {
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

int Refuse() {
  errno = EROFS;
  return -1;
}

// As the system answers on such a disk.
int Open(const char* path, int flags, int mode) {
  const bool writes = (flags & (O_WRONLY | O_RDWR | O_TRUNC)) != 0;
  // O_CREAT does no harm when the file exists, so opening it to read still works.
  const bool makes = (flags & O_CREAT) != 0 && ::access(path, F_OK) != 0;
  if (Inside(path) && (writes || makes)) return Refuse();
  return reinterpret_cast<int (*)(const char*, int, int)>(real_open)(path, flags, mode);
}
int Access(const char* path, int mode) {
  // Only questions about writing are refused.
  if (Inside(path) && (mode & W_OK) != 0) return Refuse();
  return reinterpret_cast<int (*)(const char*, int)>(real_access)(path, mode);
}
int Unlink(const char* path) {
  if (Inside(path)) return Refuse();
  return reinterpret_cast<int (*)(const char*)>(real_unlink)(path);
}
int MakeFolder(const char* path, mode_t mode) {
  if (Inside(path)) return Refuse();
  return reinterpret_cast<int (*)(const char*, mode_t)>(real_mkdir)(path, mode);
}

void Replace(const char* name, sqlite3_syscall_ptr& real, sqlite3_syscall_ptr by) {
  sqlite3_vfs* files = sqlite3_vfs_find("unix");
  real = files->xGetSystemCall(files, name);
  if (files->xSetSystemCall(files, name, by) != SQLITE_OK) {
    throw std::runtime_error(std::string("the system call cannot be replaced: ") + name);
  }
}

void Restore(const char* name, sqlite3_syscall_ptr real) {
  sqlite3_vfs* files = sqlite3_vfs_find("unix");
  files->xSetSystemCall(files, name, real);
}

}  // namespace

ReadOnlyDisk::ReadOnlyDisk(std::filesystem::path path) {
  // The layers are registered by this call, so it must come before any is looked up.
  sqlite3_initialize();
  // Inside compares text, so links and relative parts are resolved first.
  folder = std::filesystem::weakly_canonical(path).string();
  Replace("open", real_open, reinterpret_cast<sqlite3_syscall_ptr>(Open));
  Replace("access", real_access, reinterpret_cast<sqlite3_syscall_ptr>(Access));
  Replace("unlink", real_unlink, reinterpret_cast<sqlite3_syscall_ptr>(Unlink));
  Replace("mkdir", real_mkdir, reinterpret_cast<sqlite3_syscall_ptr>(MakeFolder));
}

ReadOnlyDisk::~ReadOnlyDisk() {
  Restore("open", real_open);
  Restore("access", real_access);
  Restore("unlink", real_unlink);
  Restore("mkdir", real_mkdir);
}
