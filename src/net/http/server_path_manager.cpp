/*
 * Builds a table of server addresses per type, all on one default origin.
 */
#include "net/http/server_path_manager.h"

#include "config/global_constants.h"
#include "engine/base/log.h"

ServerPathManager::ServerPathManager() {
  const std::string origin =
      fmt::format("http://{}:{}", GlobalConstants::kDefaultHost, GlobalConstants::kDefaultHttpPort);
  const auto add = [&](ServerPathType type, const std::string& folder, bool has_downloads) {
    const std::string root = origin + "/" + folder;
    // The braces are joined in as plain text and stay as placeholders. Without downloads the
    // second path is empty.
    paths_.Add(type, {type, root + "/user/{0}", has_downloads ? root + "/{Platform}/{0}" : ""});
  };
  add(ServerPathType::Trunk, "trunk", true);
  add(ServerPathType::Test, "test", true);
  add(ServerPathType::TestIn, "test-in", true);
  add(ServerPathType::JPTest, "test-jp", false);
}

Ptr<const ServerPathInfo> ServerPathManager::operator[](ServerPathType type) const {
  // An unknown type is logged and gives null, so callers must check.
  if (paths_.ContainsKey(type)) return &paths_[type];
  LogError("未找到{}对应的服务器地址", static_cast<int>(type));
  return nullptr;
}
