// How the update talks to the version service and the content servers.
#pragma once

#include <string>

#include "assets/download/download_task.h"
#include "engine/http/http_types.h"

// A GET with the client's configured time-outs.
HttpRequest MakeServiceRequest(std::string url);

// The same address on the backup server; unchanged when it is not on the primary one.
std::string OnBackupServer(const std::string& url);

// The address of a listed file below a folder that ends with a slash.
std::string ContentUrl(const std::string& folder_url, const std::string& name);

DownloadCheck HasDigest(std::string md5);
// Passes a bundle manifest that can be read, and logs why another cannot.
bool IsReadableManifest(const std::filesystem::path& file);
