/*
 * Turns two JSON texts into structs, the device's record and the version service's reply, and
 * writes the record back. Both parsers read a missing or null member as an empty value, while a
 * member of the wrong type makes the whole parse give nothing. A reply that parses may still lack
 * sections, which CheckValid() tells.
 */
#include "assets/update/game_version.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Null counts as missing.
const Json* Member(const Json& object, const char* key) {
  const auto member = object.find(key);
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
T Value(const Json& object, const char* key) {
  const Json* member = Member(object, key);
  return member ? member->get<T>() : T();
}

// Takes a number or a string, so 12 and "12" both give "12".
std::string Text(const Json& object, const char* key) {
  const Json* member = Member(object, key);
  return member && member->is_number() ? member->dump() : Value<std::string>(object, key);
}

}  // namespace

std::optional<GameVersion::VersionData> GameVersion::VersionData::Parse(std::string_view json) try {
  const Json record = Json::parse(json);
  // GameVersion is required: at() throws when it is missing, and the handler below turns that into
  // nothing. A missing number becomes 0.
  return VersionData{record.at("GameVersion").get<std::string>(),
                     Value<int>(record, "AssetVersion"), Value<int>(record, "ExcelDataVersion"),
                     Value<int>(record, "FileListVersion")};
} catch (const Json::exception&) {
  return std::nullopt;
}

std::string GameVersion::VersionData::ToJson() const {
  return Json{{"GameVersion", GameVersion},
              {"AssetVersion", AssetVersion},
              {"ExcelDataVersion", ExcelDataVersion},
              {"FileListVersion", FileListVersion}}
      .dump();
}

std::optional<VMSData> VMSData::Parse(std::string_view json) try {
  const Json reply = Json::parse(json);
  if (!reply.is_object()) return std::nullopt;
  VMSData data;
  // A section that is missing or null leaves its optional empty.
  if (const Json* version = Member(reply, "versionSetting")) {
    data.versionSetting = {Value<bool>(*version, "forceUpdate"), Text(*version, "updateUrl"),
                           Text(*version, "assetVersion"), Text(*version, "excelDataVersion"),
                           Text(*version, "fileListVersion")};
  }
  if (const Json* server = Member(reply, "serverSetting")) {
    data.serverSetting = {Text(*server, "serverUrl"), Text(*server, "noticeUrl")};
  }
  if (const Json* asset = Member(reply, "assetSetting")) {
    data.assetSetting = {Text(*asset, "url"), Text(*asset, "masterUrl")};
  }
  if (const Json* state = Member(reply, "serverStateSetting")) {
    data.serverStateSetting = {Value<bool>(*state, "serverState")};
  }
  return data;
} catch (const Json::exception&) {
  return std::nullopt;
}

// The version texts, updateUrl and the server state are not looked at, so a valid reply may leave
// them empty.
bool VMSData::CheckValid() const {
  return versionSetting && serverSetting && !serverSetting->serverUrl.empty() &&
         !serverSetting->noticeUrl.empty() && assetSetting && !assetSetting->url.empty() &&
         !assetSetting->masterUrl.empty();
}
