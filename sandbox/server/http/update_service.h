// The version service and the content server with its backup, serving a folder that the packer
// made. Publishing lays a file over that folder, which is never written to.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "assets/update/game_version.h"
#include "sandbox/server/http/http_server.h"

namespace sandbox {

class UpdateService {
 public:
  static constexpr char kVersionPath[] = "/vms/setting";
  static constexpr char kContentPath[] = "/client/upd/";
  static constexpr char kBackupPath[] = "/backup/client/upd/";
  // The version reply sends the client to these two; other services answer them.
  static constexpr char kLobbyPath[] = "/api?type=login";
  static constexpr char kNoticePath[] = "/notice/notice_{0}.json";

  // The server must outlive the service. Throws StorageError when the folder has no version record.
  UpdateService(HttpServer& server, std::filesystem::path packed_folder);
  ~UpdateService();

  // Each adds or replaces a file, lists it and raises the version that covers it.
  void PublishBundle(const std::string& name, std::string bytes);  // "assets/gameassets/…"
  void PublishTable(const std::string& name, std::string bytes);   // "Hero.bytes"
  // Takes a table off the list, which sends clients back to their packaged copy.
  void WithdrawTable(const std::string& name);
  // Replaces the list of optional bundles and the given bundles, by name.
  void PublishOptional(std::string list, const std::map<std::string, std::string>& bundles);

  void ForceUpdate(std::string store_url);
  void SetNoticeShown(bool shown);

 private:
  HttpReply AnswerVersionCheck() const;
  HttpReply ServeContent(std::string_view path) const;
  // Files are named relative to the packed folder.
  std::optional<std::string> Find(const std::string& file) const;
  void Relist(const std::string& list_file, const std::string& name, const std::string* bytes);

  HttpServer& server_;
  const std::filesystem::path folder_;

  mutable std::mutex mutex_;
  GameVersion::VersionData version_;
  std::map<std::string, std::string> published_;
  std::optional<std::string> forced_store_url_;
  bool notice_shown_ = false;
};

}  // namespace sandbox
