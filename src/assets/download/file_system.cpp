#include "assets/download/file_system.h"

#include <filesystem>

#include "assets/download/path_manager.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/storage/deflate.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr double kFetchTimeout = 10;

// Reads a path or an address. Throws StorageError.
std::string ReadLocation(const std::string& location) {
  if (location.starts_with(kFileScheme)) return ReadFile(location.substr(kFileScheme.size()));
  if (location.find("://") == std::string::npos) return ReadFile(location);
  HttpResponse response = HttpClient::Fetch({.url = location, .timeout = kFetchTimeout});
  if (!response.Ok()) throw StorageError(response.Problem());
  return std::move(response.body);
}

bool Write(const std::string& path, const std::string& shown_name, std::string_view text) {
  try {
    WriteFileAtomically(path, text);
    return true;
  } catch (const StorageError& error) {
    LogError("write string file error1 {0} {1}", shown_name, error.what());
    return false;
  }
}

bool Succeeded(const std::error_code& error) {
  if (error) LogError("{0}", error.message());
  return !error;
}

}  // namespace

std::string CFileSytem::RelativePathToOutterPath(const std::string& relative) {
  return CPathManager::Instance().outerRootDir + "/" + relative;
}

std::string CFileSytem::RelativePathToBackupPath(const std::string& backupDir,
                                                 const std::string& relative) {
  return backupDir + "/" + relative;
}

std::string CFileSytem::ReadAStringFileWithBackup(const std::string& relativeFile,
                                                  const std::string& backUpDir) {
  const std::string downloaded = RelativePathToOutterPath(relativeFile);
  const bool is_downloaded = FileExists(downloaded);
  try {
    if (is_downloaded) return ReadFile(downloaded);
    if (backUpDir.empty()) return {};
    const std::string packaged = RelativePathToBackupPath(backUpDir, relativeFile);
    LogInfo("ReadAStringFileWithBackup========={0}", packaged);
    return ReadLocation(packaged);
  } catch (const StorageError& error) {
    if (is_downloaded) {
      LogError("read string file error1 {0} {1}", relativeFile, error.what());
    } else {
      LogError("read string file error2 {0} {1}", relativeFile, error.what());
    }
    return {};
  }
}

std::optional<ByteBuffer> CFileSytem::ReadBinaryFileWithBackup(const std::string& relativeFile,
                                                               int64_t& retCode,
                                                               const std::string& backUpDir) {
  retCode = 0;
  if (const std::string downloaded = RelativePathToOutterPath(relativeFile);
      FileExists(downloaded)) {
    try {
      return DecompressFile(downloaded);
    } catch (const StorageError& error) {
      LogError("read binary file error1 {0} {1}", relativeFile, error.what());
    }
  }
  if (backUpDir.empty()) return std::nullopt;

  const std::string packaged = RelativePathToBackupPath(backUpDir, relativeFile);
  if (!FileExists(packaged)) {
    retCode = kNotFound;
    return std::nullopt;
  }
  std::string stream;
  try {
    stream = ReadFile(packaged);
  } catch (const StorageError& error) {
    LogError("read binary file error2 {0} {1}", relativeFile, error.what());
    return std::nullopt;
  }
  return DecompressBytes(stream);
}

std::string CFileSytem::ReadAStringFile(const std::string& filePath) {
  return ReadBinaryFile(filePath).value_or("");
}

std::optional<std::string> CFileSytem::ReadBinaryFile(const std::string& filePath) {
  try {
    return ReadLocation(filePath);
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

bool CFileSytem::WriteAStringFile(const std::string& relativeFile, std::string_view text) {
  return Write(RelativePathToOutterPath(relativeFile), relativeFile, text);
}

bool CFileSytem::WriteStringToFile(const std::string& path, std::string_view text) {
  return Write(path, path, text);
}

ByteBuffer CFileSytem::DecompressFile(const std::string& path) {
  return InflateToBuffer(ReadFile(path));
}

ByteBuffer CFileSytem::DecompressBytes(std::string_view bytes) { return InflateToBuffer(bytes); }

void CFileSytem::DeleteFile(const std::string& path) {
  std::error_code error;
  if (FileExists(path)) fs::remove(path, error);
  Succeeded(error);
}

void CFileSytem::DeleteDirectory(const std::string& path) {
  std::error_code error;
  if (!fs::is_directory(path, error)) return;
  fs::remove_all(path, error);
  Succeeded(error);
}

bool CFileSytem::CopyFile(const std::string& source, const std::string& dest) {
  if (!FileExists(source)) return false;
  CheckDirectory(dest);
  std::error_code error;
  fs::copy_file(source, dest, fs::copy_options::overwrite_existing, error);
  return Succeeded(error);
}

void CFileSytem::CheckDirectory(const std::string& filePath) {
  std::error_code reported_by_the_write;
  fs::create_directories(fs::path(filePath).parent_path(), reported_by_the_write);
}

void CFileSytem::CopyFolder(const std::string& sourceDir, const std::string& destDir,
                            bool overwrite) {
  const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  std::error_code error;
  fs::create_directories(destDir, error);
  for (fs::recursive_directory_iterator file(sourceDir, error), end; file != end;
       file.increment(error)) {
    if (!FileExists(*file)) continue;
    const std::string target = destDir / file->path().lexically_relative(sourceDir);
    CheckDirectory(target);
    if (!fs::copy_file(*file, target, options, error)) LogInfo("skip {0}", target);
  }
}
