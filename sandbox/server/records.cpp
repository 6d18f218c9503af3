/*
 * Holds each piece of state both as saved bytes and as a live value that callers change through a
 * reference. Touch builds the live value on first use and lists the entry as touched;
 * ForEachChange, Commit and Rollback walk that list alone. ForEachChange compares with the saved
 * bytes, so it has to run before Commit, which overwrites them and empties the list.
 */
#include "sandbox/server/records.h"

#include <fmt/core.h>
#include <google/protobuf/message.h>

#include "protocol/codec.h"

namespace sandbox {

Records::Records() = default;
Records::~Records() = default;

std::string Records::Entry::Encode() const {
  if (const auto* record = std::get_if<std::unique_ptr<msg_base>>(&live)) {
    return EncodeMessage(**record);
  }
  if (const auto* number = std::get_if<int64_t>(&live)) {
    // Zero is written as no bytes, so a number that was asked for and is still 0 equals its empty
    // saved form and counts as no change; Restore reads it back as 0.
    return *number == 0 ? "" : std::to_string(*number);
  }
  return std::get<std::string>(live);
}

void Records::Entry::Restore() {
  if (auto* record = std::get_if<std::unique_ptr<msg_base>>(&live)) {
    DecodeMessage(saved, **record);
  } else if (auto* number = std::get_if<int64_t>(&live)) {
    *number = saved.empty() ? 0 : std::stoll(saved);
  } else {
    std::get<std::string>(live) = saved;
  }
}

template <class Make>
auto& Records::Touch(std::string_view type, std::string_view key, Make make) {
  auto& named = *entries_.try_emplace(fmt::format("{}/{}", type, key)).first;
  Entry& entry = named.second;
  // The live value is unset until the first use, also after Load, so loaded bytes are decoded when
  // they are asked for.
  if (std::holds_alternative<std::monostate>(entry.live)) {
    entry.live = make();
    entry.Restore();
  }
  if (!std::exchange(entry.touched, true)) {
    // Called before the entry is listed, as the empty list is what marks the first touch.
    if (touched_.empty()) OnFirstTouch();
    touched_.push_back(&named);
  }
  return std::get<decltype(make())>(entry.live);
}

msg_base& Records::Record(const msg_base& prototype, std::string_view key) {
  return *Touch(prototype.GetTypeName(), key,
                [&] { return std::unique_ptr<msg_base>(prototype.New()); });
}

int64_t& Records::Number(std::string_view key) {
  return Touch("number", key, [] { return int64_t{0}; });
}

std::string& Records::Text(std::string_view key) {
  return Touch("text", key, [] { return std::string(); });
}

void Records::Load(std::string name, std::string bytes) {
  entries_[std::move(name)].saved = std::move(bytes);
}

void Records::ForEachChange(FunctionRef<void(const std::string&, std::string)> visit) const {
  for (const auto* named : touched_) {
    const Entry& entry = named->second;
    if (std::string bytes = entry.Encode(); bytes != entry.saved)
      visit(named->first, std::move(bytes));
  }
}

void Records::Commit() {
  for (auto* named : std::exchange(touched_, {})) {
    named->second.touched = false;
    named->second.saved = named->second.Encode();
  }
}

void Records::Rollback() {
  for (auto* named : std::exchange(touched_, {})) {
    named->second.touched = false;
    named->second.Restore();
  }
}

}  // namespace sandbox
