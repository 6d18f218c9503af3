/*
 * Reads, writes, measures and deletes files below the persistent data folder. Methods that take a
 * name turn it into a path through FullPath, which throws for a name it does not accept; the
 * ByFullPath variants use their path as given. The methods that fetch a file or bundle test for
 * its existence first and return an empty result when it is absent.
 */
#include "assets/download/data_folder.h"

#include <filesystem>
#include <fstream>

#include "assets/download/file_system.h"
#include "assets/download/path_manager.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace {

template <class Stream>
std::unique_ptr<Stream> OpenStream(const std::string& path) {
  // Binary mode keeps the bytes as they are on platforms that translate line ends. A failed open
  // throws, so callers get no dead stream.
  auto stream = std::make_unique<Stream>(path, std::ios::binary);
  if (!*stream) throw StorageError("cannot open " + path);
  return stream;
}

}  // namespace

std::string AppPersistentDataPathFileHelper::BasePath() {
  return CPathManager::Instance().persistentDataPath + "/";
}

std::string AppPersistentDataPathFileHelper::FullPath(const std::string& path) {
  std::string_view name = path;
  // One trailing slash is dropped for the check only, so that a folder may be named "maps/"; the
  // returned path keeps it.
  if (name.ends_with('/')) name.remove_suffix(1);
  if (!IsSafeRelativePath(name)) throw StorageError("unsafe file name \"" + path + "\"");
  return BasePath() + path;
}

bool AppPersistentDataPathFileHelper::ExistsDir(const std::string& path) {
  return fs::is_directory(FullPath(path));
}

void AppPersistentDataPathFileHelper::CreateDir(const std::string& path) {
  // Creates missing parents too and accepts a folder that already exists.
  fs::create_directories(FullPath(path));
}

// Deleting an absent folder does nothing. Without `recursive`, a folder that still has contents
// makes fs::remove throw.
void AppPersistentDataPathFileHelper::DeleteDir(const std::string& path, bool recursive) {
  if (!ExistsDir(path)) return;
  if (recursive) {
    fs::remove_all(FullPath(path));
  } else {
    fs::remove(FullPath(path));
  }
}

bool AppPersistentDataPathFileHelper::ExistsFileByFullPath(const std::string& path) {
  return FileExists(path);
}

std::shared_ptr<Bundle> AppPersistentDataPathFileHelper::GetLocalAssetBundle(
    const std::string& name) {
  return GetLocalAssetBundleByFullPath(FullPath(name));
}

std::shared_ptr<Bundle> AppPersistentDataPathFileHelper::GetLocalAssetBundleByFullPath(
    const std::string& path) {
  return FileExists(path) ? Bundle::Open(path) : nullptr;
}

// The optional tells an absent file from an empty one, which gives an empty string.
std::optional<std::string> AppPersistentDataPathFileHelper::GetLocalFile(const std::string& name) {
  if (!ExistsFile(name)) return std::nullopt;
  return ReadFile(FullPath(name));
}

std::unique_ptr<std::istream> AppPersistentDataPathFileHelper::GetLocalFileStream(
    const std::string& name) {
  return ExistsFile(name) ? OpenStream<std::ifstream>(FullPath(name)) : nullptr;
}

// Opening empties an existing file at once and the bytes arrive as the caller writes them, so an
// interruption leaves a partial file. The overload that takes all the bytes writes through
// WriteFileAtomically instead.
std::unique_ptr<std::ostream> AppPersistentDataPathFileHelper::CreateLocalFile(
    const std::string& name) {
  CFileSytem::CheckDirectory(FullPath(name));
  return OpenStream<std::ofstream>(FullPath(name));
}

void AppPersistentDataPathFileHelper::CreateLocalFile(const std::string& name,
                                                      std::string_view bytes) {
  WriteFileAtomically(FullPath(name), bytes);
}

void AppPersistentDataPathFileHelper::DeleteFileByFullPath(const std::string& path) {
  if (FileExists(path)) fs::remove(path);
}

int64_t AppPersistentDataPathFileHelper::GetLocalFileSize(const std::string& name) {
  return GetLocalFileSizeByFullPath(FullPath(name));
}

// For an absent file fs::file_size throws, so absence is not reported as size 0.
int64_t AppPersistentDataPathFileHelper::GetLocalFileSizeByFullPath(const std::string& path) {
  return static_cast<int64_t>(fs::file_size(path));
}
