// The address templates of each kind of deployment.
#pragma once

#include <string>

#include "config/game_config.h"
#include "core/dic_list.h"
#include "core/singleton.h"
#include "engine/base/ptr.h"

struct ServerPathInfo {
  ServerPathType PathType;
  std::string ServerPath;    // Ends with {0}, the operation to call.
  std::string DownloadPath;  // Holds {Platform} and {0}, the file.
};

class ServerPathManager final : public SimpleSingleton<ServerPathManager> {
 public:
  ServerPathManager();

  const DicList<ServerPathType, ServerPathInfo>& ServerPathDictionary() const { return paths_; }
  // Empty, with an error line, for a type that has no entry.
  Ptr<const ServerPathInfo> operator[](ServerPathType type) const;

 private:
  DicList<ServerPathType, ServerPathInfo> paths_;
};
