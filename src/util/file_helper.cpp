/*
 * Reads and writes whole files, settling what the open mode demands before any bytes move. Reads,
 * and writes in every mode but Create, pass through Prepare, which can throw, create the file or
 * empty it; a Create write replaces the file atomically instead. ReadLines builds on ReadAllText
 * and that on ReadBytes, while WriteBytes and WriteLinesText both end in WriteAllText.
 */
#include "util/file_helper.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"

namespace {

namespace fs = std::filesystem;
using enum FileOpenMode;

[[noreturn]] void Fail(const fs::path& file, std::string_view why) {
  throw StorageError(fmt::format("{}: {}", file.string(), why));
}

// Checks that the file is there, or is not, as the mode demands; then creates or empties it.
void Prepare(const fs::path& file, FileOpenMode mode) {
  const bool exists = FileExists(file);
  if (exists && mode == CreateNew) Fail(file, "the file already exists");
  if (!exists && (mode == Open || mode == Truncate)) Fail(file, "no such file");
  // Reads come through here too, so reading with Create or Truncate empties the file first and
  // gives an empty text.
  const bool empties = mode == Create || mode == Truncate;
  // Opening a plain ofstream truncates, so an existing file must not get this far under Open,
  // OpenOrCreate or Append.
  if ((!exists || empties) && !std::ofstream(file)) Fail(file, "cannot be created");
}

}  // namespace

bool FileHelper::Exists(const Path& file) { return FileExists(file); }

std::string FileHelper::GetPersistentDataPath(std::string_view name) {
  return name.empty() ? "" : (Service<AppFolders>().Data() / name).string();
}

std::string FileHelper::ReadBytes(const Path& file, FileOpenMode mode) {
  Prepare(file, mode);
  return ReadFile(file);
}

std::string FileHelper::ReadAllText(const Path& file, FileOpenMode mode) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text = ReadBytes(file, mode);
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::string FileHelper::ReadAllTextFromSA(std::string_view file) {
  constexpr std::string_view kScheme = "file://";
  LogInfo("ReadAllTextFromSA========={}", file);
  if (file.starts_with(kScheme)) file.remove_prefix(kScheme.size());
  try {
    return ReadAllText(Service<AppFolders>().Content() / file);
  } catch (const StorageError& error) {
    throw StorageError(fmt::format("文件读取异常: {}", error.what()));
  }
}

std::optional<std::vector<std::string>> FileHelper::ReadLines(const Path& file, FileOpenMode mode) {
  // Tested before the mode applies, so a missing file gives nothing and is not created, even under
  // OpenOrCreate.
  if (!Exists(file)) return std::nullopt;
  // "\r\n" has to go first, or each such pair would turn into two line breaks.
  const std::string text =
      ReplaceAll(ReplaceAll(ReadAllText(file, mode), "\r\n", "\n"), "\r", "\n");
  // The text ends at its first zero byte; without one, find gives npos and substr keeps it all.
  const auto pieces = Split(std::string_view(text).substr(0, text.find('\0')), '\n');
  std::vector<std::string> lines(pieces.begin(), pieces.end());
  // "a\nb\n" splits into "a", "b" and "", and the last is no line. Just one is dropped, so "a\n\n"
  // keeps its empty second line.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

void FileHelper::WriteBytes(const Path& file, std::string_view bytes, FileOpenMode mode) {
  std::error_code reported_by_the_write;
  // The error can be ignored because WriteAllText checks the folder again and throws.
  fs::create_directories(file.parent_path(), reported_by_the_write);
  WriteAllText(file, bytes, mode);
}

void FileHelper::WriteAllText(const Path& file, std::string_view text, FileOpenMode mode) {
  std::error_code error;
  if (file.has_parent_path() && !fs::is_directory(file.parent_path(), error)) {
    Fail(file, "its folder does not exist");
  }
  // Skips Prepare, which would empty the old file before the new text is complete.
  if (mode == Create) return WriteFileAtomically(file, text);
  Prepare(file, mode);
  // std::ios::in keeps the stream from truncating: "xy" written over "abcd" leaves "xycd". It also
  // needs an existing file, which Prepare has provided.
  std::ofstream out(file, std::ios::binary | (mode == Append ? std::ios::app : std::ios::in));
  // Buffered bytes may fail only when flushed, so the check comes after that.
  if (!(out << text).flush()) Fail(file, "cannot be written");
}

void FileHelper::WriteLinesText(const Path& file, const std::vector<std::string>& lines,
                                FileOpenMode mode) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  WriteAllText(file, text, mode);
}

int64_t FileHelper::FileSize(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : static_cast<int64_t>(size);
}

int64_t FileHelper::GetDirectorySize(const Path& folder) {
  std::error_code error;
  // Starting with the path itself gives a plain file its own size, since the loop then finds no
  // entries.
  int64_t size = FileSize(folder);
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) size += FileSize(entry);
  return size;
}
