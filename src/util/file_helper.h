// Whole files as texts, lines or bytes. Every failure throws StorageError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FileOpenMode {
  CreateNew = 1,  // The file must not exist.
  Create,         // Replaces the file. A write is all or nothing.
  Open,           // The file must exist.
  OpenOrCreate,   // Never empties: a shorter text leaves the old end in place.
  Truncate,       // The file must exist, and is emptied.
  Append,
};

struct FileHelper {
  using Path = std::filesystem::path;
  using enum FileOpenMode;

  static bool Exists(const Path& file);
  // `name` in the data folder; empty for an empty name.
  static std::string GetPersistentDataPath(std::string_view name);

  static std::string ReadBytes(const Path& file, FileOpenMode mode = Open);
  static std::string ReadAllText(const Path& file, FileOpenMode mode = Open);
  // From the packaged folder, by a name inside it, a full path or a file URL.
  static std::string ReadAllTextFromSA(std::string_view file);
  // Nothing when the file does not exist.
  static std::optional<std::vector<std::string>> ReadLines(const Path& file,
                                                           FileOpenMode mode = Open);

  // Creates the file's folder; for the other two it must exist.
  static void WriteBytes(const Path& file, std::string_view bytes, FileOpenMode mode = Create);
  static void WriteAllText(const Path& file, std::string_view text, FileOpenMode mode = Create);
  static void WriteLinesText(const Path& file, const std::vector<std::string>& lines,
                             FileOpenMode mode = Create);

  // In bytes; 0 for what does not exist.
  static int64_t FileSize(const Path& file);
  static int64_t GetDirectorySize(const Path& folder);
};
