/*
 * Tells clients which versions are current and serves the files behind them. Published files live
 * in memory in published_ and hide packed files of the same name. Each publishing call changes the
 * files, their list and the version number under one lock, so a version check cannot see a new
 * number before its content is there. Content requests are translated from client paths to names
 * relative to the packed folder and looked up by Find.
 */
#include "sandbox/server/http/update_service.h"

#include <nlohmann/json.hpp>

#include "assets/update/file_lists.h"
#include "engine/http/http_types.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"

namespace sandbox {
namespace {

const std::string kBundleFolder = "gameassets/android/assetbundles/";
const std::string kTableFolder = "exceldata/";
// Built from kBundleFolder, which must stay defined above it, since these strings are initialised
// in order of definition.
const std::string kBundleList = kBundleFolder + "assets/filelist_inner.xml";
const std::string kOptionalList = kBundleFolder + "assets/filelist_add.xml";
const std::string kTableList = "filelist_config.xml";

GameVersion::VersionData ReadVersion(const std::filesystem::path& file) {
  const auto version = GameVersion::VersionData::Parse(ReadFile(file));
  if (!version) throw StorageError(file.string() + " is not a version record");
  return *version;
}

// On a mismatch the text is left as it was, so ServeContent can try its second prefix on the same
// path.
bool RemovePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

// Members are initialised in the order of their declaration, so folder_ must stay declared ahead
// of version_, which is read from it. A missing version record throws here, before any route is
// added.
UpdateService::UpdateService(HttpServer& server, std::filesystem::path packed_folder)
    : server_(server),
      folder_(std::move(packed_folder)),
      version_(ReadVersion(folder_ / GameVersion::kRecordFile)) {
  server_.AddRoute(kVersionPath, [this](const HttpCall&) { return AnswerVersionCheck(); });
  for (const std::string prefix : {kContentPath, kBackupPath}) {
    // The length is captured by value because the prefix string ends with each pass of the loop.
    // It is 12 for the content path and 19 for the backup, and both then serve the same files.
    server_.AddRoute(prefix, [this, length = prefix.size()](const HttpCall& call) {
      return ServeContent(std::string_view(call.path).substr(length));
    });
  }
}

UpdateService::~UpdateService() {
  for (const char* prefix : {kVersionPath, kContentPath, kBackupPath}) server_.RemoveRoute(prefix);
}

void UpdateService::PublishBundle(const std::string& name, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  // Relist hashes and measures the bytes, so it has to run before they are moved away.
  Relist(kBundleList, name, &bytes);
  published_[kBundleFolder + name] = std::move(bytes);
  ++version_.AssetVersion;
}

void UpdateService::PublishTable(const std::string& name, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  Relist(kTableList, name, &bytes);
  published_[kTableFolder + name] = std::move(bytes);
  ++version_.ExcelDataVersion;
}

void UpdateService::WithdrawTable(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  // The null pointer makes Relist remove the entry without adding a new one.
  Relist(kTableList, name, nullptr);
  ++version_.ExcelDataVersion;
}

void UpdateService::PublishOptional(std::string list,
                                    const std::map<std::string, std::string>& bundles) {
  const std::scoped_lock lock(mutex_);
  // This list is stored as given, without Relist, so the caller must have it match the bundles.
  published_[kOptionalList] = std::move(list);
  for (const auto& [name, bytes] : bundles) published_[kBundleFolder + name] = bytes;
  ++version_.FileListVersion;
}

void UpdateService::ForceUpdate(std::string store_url) {
  const std::scoped_lock lock(mutex_);
  forced_store_url_ = std::move(store_url);
}

void UpdateService::SetNoticeShown(bool shown) {
  const std::scoped_lock lock(mutex_);
  notice_shown_ = shown;
}

HttpReply UpdateService::AnswerVersionCheck() const {
  const std::scoped_lock lock(mutex_);
  const std::string origin = server_.Origin();
  const nlohmann::json reply = {
      {"versionSetting",
       {{"forceUpdate", forced_store_url_.has_value()},
        {"updateUrl", forced_store_url_.value_or("")},
        {"assetVersion", std::to_string(version_.AssetVersion)},
        {"excelDataVersion", std::to_string(version_.ExcelDataVersion)},
        {"fileListVersion", std::to_string(version_.FileListVersion)}}},
      {"serverSetting", {{"serverUrl", origin + kLobbyPath}, {"noticeUrl", origin + kNoticePath}}},
      {"assetSetting", {{"masterUrl", origin + kContentPath}, {"url", origin + kBackupPath}}},
      {"serverStateSetting", {{"serverState", notice_shown_}}}};
  return HttpReply::Json(reply.dump());
}

HttpReply UpdateService::ServeContent(std::string_view path) const {
  const std::scoped_lock lock(mutex_);
  std::optional<std::string> bytes;
  // With game version 1.2, "1.2/android/assetbundles/assets/a" finds
  // "gameassets/android/assetbundles/assets/a". In the table branch the rest of the path is
  // already the full name: "exceldata/1.2/android/exceldata/Hero.bytes" finds
  // "exceldata/Hero.bytes".
  if (RemovePrefix(path, version_.GameVersion + "/android/assetbundles/")) {
    bytes = Find(kBundleFolder + std::string(path));
  } else if (RemovePrefix(path, kTableFolder + version_.GameVersion + "/android/")) {
    bytes = Find(std::string(path));
  }
  return bytes ? HttpReply{kHttpOk, std::move(*bytes)} : HttpReply{kHttpNotFound};
}

// The caller must hold mutex_; locking it here again would deadlock. The name may come from a
// request, so it is checked before the disk is touched.
std::optional<std::string> UpdateService::Find(const std::string& file) const {
  if (const auto entry = published_.find(file); entry != published_.end()) return entry->second;
  if (!IsSafeRelativePath(file) || !FileExists(folder_ / file)) return std::nullopt;
  return ReadFile(folder_ / file);
}

void UpdateService::Relist(const std::string& list_file, const std::string& name,
                           const std::string* bytes) {
  const std::optional<std::string> list = Find(list_file);
  // The first change starts from the packed list and later ones from the published copy, so
  // earlier changes are kept. With no list at all it starts empty.
  std::vector<ListedFile> files = list ? ReadServerList(*list) : std::vector<ListedFile>();
  // The old entry goes first, so a republished name is listed once, with its new hash and size.
  std::erase_if(files, [&](const ListedFile& file) { return file.name == name; });
  if (bytes) files.push_back({name, Md5Hex(*bytes), std::ssize(*bytes)});
  published_[list_file] = WriteServerList(files);
}

}  // namespace sandbox
