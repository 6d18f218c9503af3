/*
 * Keeps typed values in a sorted map and mirrors the whole map to a JSON file. Construction fills
 * the map from the file, or from the copy when the file turns out damaged. The setters touch only
 * memory and mark the store as changed; Save() writes it out and does nothing without that mark.
 * The timed save, the destructor and the recovery from the copy all go through Save().
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"

using nlohmann::json;

Preferences::Preferences() : Preferences(Service<AppFolders>().Data() / "preferences.json") {}

Preferences::Preferences(std::filesystem::path file, FileAccess access, Copy copy, Shape shape)
    : file_(std::move(file)), access_(access), copy_(copy), shape_(std::move(shape)) {
  if (!FileExists(file_)) return;
  if (access_ == FileAccess::kOwnerOnly) {
    // One written before it was kept so.
    std::error_code ignored;
    std::filesystem::permissions(
        file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
  }
  try {
    Load(file_);
    return;
  } catch (const std::exception& error) {
    // Load() fills the map as it goes, so a failure halfway leaves entries that must not mix with
    // those of the copy.
    values_.clear();
    set_aside_ = PutAside(file_);
    LogError("Preferences in {0} are unreadable; the file is kept as {1}: {2}", file_.string(),
             set_aside_.string(), error.what());
  }
  if (copy_ == Copy::kNone || !FileExists(CopyFile())) return;
  try {
    Load(CopyFile());
    from_copy_ = true;
    // Back in place at once, so that the next reader needs no copy.
    MarkChanged();
    // Save() deals with a StorageError itself, so a failed write here does not reach the handler
    // below, which would drop the values just recovered.
    Save();
  } catch (const std::exception& error) {
    values_.clear();
    // What is left of it may be all that is left of what the store held: the next save would
    // write over it.
    LogError("Their copy is unreadable too, and is kept as {0}: {1}", PutAside(CopyFile()).string(),
             error.what());
  }
}

std::filesystem::path Preferences::PutAside(const std::filesystem::path& file) {
  std::filesystem::path kept = file.string() + ".damaged";
  for (int number = 2; FileExists(kept); ++number) {
    kept = file.string() + ".damaged-" + std::to_string(number);
  }
  std::error_code failed;
  std::filesystem::rename(file, kept, failed);
  // After a failed rename the file is still under its old name, and that is the path to report.
  return failed ? file : kept;
}

std::filesystem::path Preferences::CopyFile() const { return file_.string() + ".copy"; }

void Preferences::Load(const std::filesystem::path& file) {
  const json document = json::parse(ReadFile(file));
  // get_ref throws when the top level is not an object, so a bare number or an array counts as
  // damage too.
  for (const auto& [key, value] : document.get_ref<const json::object_t&>()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    if (value.is_number_float()) values_[key] = value.get<float>();
    if (value.is_string()) values_[key] = value.get<std::string>();
    // The map is empty when loading starts, so a key still absent here had a value of another
    // kind, such as null, a boolean or a list. Without a shape it is skipped, and the next save
    // leaves it out.
    if (shape_ && !values_.contains(key)) {
      throw std::runtime_error(fmt::format("a value of the kind {} is held", value.type_name()));
    }
  }
  // Runs after the last entry, so that the check sees the complete store through the public
  // getters.
  if (shape_) shape_(*this);
}

bool Preferences::HoldsString(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry != values_.end() && std::holds_alternative<std::string>(entry->second);
}

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

// The stored type must match exactly: get_if gives null for another one, so GetFloat on a stored
// integer returns the fallback and converts nothing.
template <typename T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  // Writing an equal value leaves the store unmarked and costs no save. Variants compare their
  // type as well, so an integer 1 over a float 1 is a change.
  if (entry != values_.end() && entry->second == value) return;
  values_[std::string(key)] = std::move(value);
  MarkChanged();
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) MarkChanged();
}

void Preferences::DeleteAll() {
  if (!values_.empty()) MarkChanged();
  values_.clear();
}

void Preferences::MarkChanged() {
  // Only the first change since the last save sets the time, so steady changes cannot put the save
  // off: with changes at 10.0 and 10.4 seconds, both are due at 10.5.
  if (!std::exchange(changed_, true)) changed_at_ = Clock::RealTime();
}

void Preferences::SaveIfDue() {
  const double now = Clock::RealTime();
  if (!changed_ || now - changed_at_ < kSaveDelay) return;
  Save();
  // After a failure, the next try waits as long again.
  changed_at_ = now;
}

void Preferences::Save() {
  if (!changed_) return;
  json document = json::object();
  for (const auto& [key, value] : values_) {
    // A whole float is written with its fraction, 2 as 2.0, so it loads as a float again and not
    // as an integer.
    document[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  try {
    // Invalid UTF-8 in a string would make dump() throw, and the destructor saves too; replacing
    // the bad bytes avoids that.
    const std::string text = document.dump(1, ' ', false, json::error_handler_t::replace);
    // One after the other, so that while one is being replaced the other is whole. The mark is
    // cleared only after both, so a failed copy is tried again.
    WriteFileAtomically(file_, text, access_);
    if (copy_ == Copy::kBeside) WriteFileAtomically(CopyFile(), text, access_);
    changed_ = false;
    if (const int failed = std::exchange(failed_saves_, 0); failed > 0) {
      LogInfo("Preferences in {0} are saved again, after {1} failed {2}", file_.string(), failed,
              failed == 1 ? "try" : "tries");
    }
  } catch (const StorageError& error) {
    // A full disk fails every try until room is made: once is enough to say so.
    if (failed_saves_++ == 0) {
      LogError("Preferences were not saved: {0}; they are kept, and tried again until they are",
               error.what());
    }
  }
}
