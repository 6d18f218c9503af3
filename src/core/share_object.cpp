/*
 * Turns a table of typed values into one preference string and back. GetLocal builds an object at
 * the first request for its path, and the constructor splits the stored text into entries and
 * fills the table. Changes stay in memory until Flush writes the whole table again. Reader and
 * writer must agree on the separators, the type words and the escape mark.
 */
#include "core/share_object.h"

#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/base/service.h"
#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view kNone = "Null";
constexpr char kEscapeMark = '%';
// By the alternatives of ModelValue.
constexpr std::string_view kTypeWords[] = {"String", "Boolean", "Int32", "Single", "String"};

struct SharedMap : std::map<std::string, ShareObject> {};

// The percent sign goes first, or the ones brought in by "%2C" and "%7C" would be escaped again.
// "a,5%" becomes "a%2C5%25".
std::string Escape(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), ",", "%2C"), "|", "%7C");
}

// Undoes Escape in reverse order. With "%25" decoded first, "%252C" would end as a comma instead
// of the original "%2C".
std::string Unescape(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%7C", "|"), "%2C", ","), "%25", "%");
}

std::string WriteEntry(const std::string& name, const ModelValue& value) {
  const std::string_view type = kTypeWords[value.index()];
  const bool is_none = std::holds_alternative<std::monostate>(value);
  const std::string text = ModelText(value);
  // A "%" alone does not force escaping, because plain entries are never decoded: "50%" is stored
  // as it is.
  if (text != kNone && (name + text).find_first_of(",|") == std::string::npos) {
    return fmt::format("{}|{}|{}", name, type, is_none ? kNone : text);
  }
  // In an escaped entry none has no type word, which leaves "Null" free to be a text.
  return fmt::format("{}|{}{}|{}", Escape(name), is_none ? "" : type, kEscapeMark, Escape(text));
}

template <class T>
T Number(std::string_view text) {
  if (const auto number = ParseNumber<T>(text)) return *number;
  // The constructor catches this type, so a bad number costs one entry and not the record.
  throw std::invalid_argument("not a number");
}

ModelValue ReadValue(std::string_view type, std::string text) {
  if (type == "Int32") return Number<int>(text);
  if (type == "Single") return Number<float>(text);
  if (type == "Boolean") return ModelFlag(text);
  // An unknown type word also ends here and keeps its text as a string.
  return text;
}

}  // namespace

ShareObject& ShareObject::GetLocal(const std::string& path) {
  // The path is both key and constructor argument, and the object is built only if the key is new.
  // Map elements do not move, so the reference outlives later insertions.
  return Service<SharedMap>().try_emplace(path, path).first->second;
}

void ShareObject::Clear(const std::string& path) {
  if (path.empty()) return Service<Preferences>().DeleteAll();
  GetLocal(path).Clear();
}

ShareObject::ShareObject(std::string path) : path_(std::move(path)) {
  const std::string stored = Service<Preferences>().GetString(path_);
  if (stored.empty()) return;
  for (const std::string_view entry : Split(stored, ',')) {
    try {
      ReadEntry(entry);
    } catch (const std::invalid_argument& error) {
      LogError("skipped \"{}\" of the stored record {}: {}", entry, path_, error.what());
    }
  }
}

void ShareObject::ReadEntry(std::string_view entry) {
  const auto fields = Split(entry, '|');
  if (fields.size() < 3) throw std::invalid_argument("too few fields");
  const std::string_view name = fields[0], text = fields[2];
  std::string_view type = fields[1];
  if (type.ends_with(kEscapeMark)) {
    type.remove_suffix(1);
    // An empty type word before the mark means none. The text "Null" is stored as "String%|Null"
    // and so comes back as a string.
    data_.Assign(Unescape(name), type.empty() ? ModelValue() : ReadValue(type, Unescape(text)));
  } else {
    data_.Assign(std::string(name),
                 text == kNone ? ModelValue() : ReadValue(type, std::string(text)));
  }
}

void ShareObject::Flush() const {
  std::string text;
  for (const auto& [name, value] : data_) text += WriteEntry(name, value) + ',';
  if (text.empty()) return;
  // Drops the comma after the last entry, which would otherwise be read as one more, empty entry.
  text.pop_back();
  Service<Preferences>().SetString(path_, text);
  Service<Preferences>().Save();
}

void ShareObject::Clear() const { Service<Preferences>().DeleteKey(path_); }
