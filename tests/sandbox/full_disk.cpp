/*
 * Puts a layer over SQLite's default file system that can pretend the disk is full. Each opened
 * file is a small wrapper followed by the real file, and calls pass through to the real one,
 * except that writes fail with SQLITE_FULL while the switch is on. The first call of FillDisk
 * installs the layer as the default, so only databases opened after that call are affected.
 */
#include "tests/sandbox/full_disk.h"

#include <sqlite3.h>

#include <atomic>

namespace {

// Atomic, because a test may turn it while another thread writes to a database.
std::atomic<bool> full;
// Set before the layer is registered, so it is never null when Open runs.
sqlite3_vfs* disk = nullptr;  // The real one.

// The real file lies right after this one in the memory that SQLite gives.
struct File {
  // Must stay the first member: SQLite knows the file only as a sqlite3_file, and Of casts that
  // pointer back to File.
  sqlite3_file base;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).Real(); }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* file) { return Methods(file).xClose(Real(file)); }
int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  return Methods(file).xRead(Real(file), into, amount, offset);
}
// Fails before anything reaches the real file, so no part of the bytes is written. Reads, syncs
// and locks go on working while the disk is full.
int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  if (full) return SQLITE_FULL;
  return Methods(file).xWrite(Real(file), bytes, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Methods(file).xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) { return Methods(file).xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Methods(file).xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Methods(file).xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Methods(file).xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Methods(file).xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
  return Methods(file).xShmMap(Real(file), page, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Methods(file).xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Methods(file).xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Methods(file).xShmUnmap(Real(file), remove); }

// Version 2 covers the shared memory calls that write-ahead logging uses. xFetch and xUnfetch
// belong to version 3, so SQLite does not call them and they may be null.
const sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  const int result = disk->xOpen(disk, name, Real(file), flags, out_flags);
  // SQLite calls xClose on a file whose pMethods is set, even after a failed open. Null here keeps
  // it from reaching Close, which would follow the real file's methods.
  file->pMethods = result == SQLITE_OK && Real(file)->pMethods ? &kMethods : nullptr;
  return result;
}

}  // namespace

void FillDisk(bool now_full) {
  static sqlite3_vfs fillable = [] {
    // Has to be looked up before the registration below; afterwards the default would be this
    // layer, and Open would call itself without end.
    disk = sqlite3_vfs_find(nullptr);
    sqlite3_vfs copy = *disk;
    copy.iVersion = 1;  // Past that, the calls of the real one would be given this one.
    copy.zName = "fillable";
    // SQLite allocates this many bytes for a file, so it must have room for the wrapper and the
    // real file behind it.
    copy.szOsFile = static_cast<int>(sizeof(File)) + disk->szOsFile;
    copy.xOpen = Open;
    return copy;
  }();
  // Runs once, however often FillDisk is called; the 1 makes the layer the default. SQLite keeps
  // the pointer, which is why fillable is static.
  static const int registered = sqlite3_vfs_register(&fillable, 1);
  (void)registered;
  full = now_full;
}
