// Fetches the bundle manifest anew at start-up.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/lifetime.h"

// The file is replaced, and reloaded, only by a manifest that arrived whole and can be read.
void DownLoadAssetBundle(Owner owner, const std::string& url, std::filesystem::path file);
