// The device's key-value store, Service<Preferences>(): one JSON file in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/files.h"

// A key that is missing, or holds another type, reads as the fallback. Main thread only.
class Preferences {
 public:
  // Whether a second copy is kept beside the file, "<name>.copy", for a store whose loss would cost
  // the player what it names.
  enum class Copy { kNone, kBeside };

  // What a store whose file is not to be taken at its word may hold: it throws, saying what is
  // wrong but naming no value, when what was read does not fit, and the file is then as damaged
  // as one that does not read. Such a store takes no value of a kind it cannot hold either.
  using Shape = std::function<void(const Preferences&)>;

  Preferences();
  // A damaged file is reported and set aside as "<name>.damaged" (or "<name>.damaged-2" and so on,
  // so that none kept before is lost); the store then starts from its copy, or empty, when the
  // copy is damaged too and set aside in the same way. A store
  // that holds secrets is kept where only its owner can read it.
  explicit Preferences(std::filesystem::path file, FileAccess access = FileAccess::kShared,
                       Copy copy = Copy::kNone, Shape shape = {});
  ~Preferences() { Save(); }
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  bool HoldsString(std::string_view key) const;
  // In order.
  std::vector<std::string> Keys() const;
  // Where the file was set aside as damaged; empty when it was read or there was none.
  const std::filesystem::path& SetAside() const { return set_aside_; }
  // Whether the store was read from its copy instead.
  bool FromCopy() const { return from_copy_; }
  // Whether changes wait to be written, as after a failed save.
  bool HasUnsaved() const { return changed_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes pending changes, all or none. A failure is logged, the first of a row of them only, and
  // the changes stay pending.
  void Save();
  // Saves once the oldest pending change is kSaveDelay seconds old; the engine calls it each
  // frame, so a change is on the disk soon after it is made, however the process ends.
  void SaveIfDue();
  static constexpr double kSaveDelay = 0.5;

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Load(const std::filesystem::path& file);
  // Where it is now.
  static std::filesystem::path PutAside(const std::filesystem::path& file);
  std::filesystem::path CopyFile() const;

  std::filesystem::path file_;
  FileAccess access_;
  Copy copy_;
  Shape shape_;
  std::filesystem::path set_aside_;
  bool from_copy_ = false;
  std::map<std::string, Value, std::less<>> values_;
  void MarkChanged();

  bool changed_ = false;
  double changed_at_ = 0;
  // Since the last save that went through.
  int failed_saves_ = 0;
};
