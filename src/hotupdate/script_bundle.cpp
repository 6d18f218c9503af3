#include "hotupdate/script_bundle.h"

#include <algorithm>

#include "assets/download/file_system.h"
#include "assets/download/path_manager.h"
#include "assets/update/file_lists.h"
#include "config/global_constants.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"

namespace {

bool HasRecordedDigest(const std::string& name, std::string_view bytes) {
  const std::string digest = Md5Hex(bytes);
  const auto record =
      ReadDownloadRecord(CFileSytem::ReadAStringFile(CPathManager::Instance().updateInnerFileList));
  return std::ranges::any_of(
      record, [&](const ListedFile& file) { return file.name == name && file.md5 == digest; });
}

// The file is read once, so the bytes that were checked are the bytes that run.
std::string ReadTrustedBytes(const std::string& name) {
  const CPathManager& paths = CPathManager::Instance();
  if (const std::string download = paths.outerResourcesPath + "/" + name; FileExists(download)) {
    std::string bytes = ReadFile(download);
    if (HasRecordedDigest(name, bytes)) return bytes;
    LogError("The downloaded script bundle is refused: it does not have the recorded digest");
    CFileSytem::DeleteFile(download);
  }
  return ReadFile(paths.innerResourcesPath + "/" + name);
}

}  // namespace

std::string ScriptBundleName() {
  return "assets/gameassets/hot/scripts" + GlobalConstants::Instance().ABSuffix;
}

BundleEntries ReadScriptSources() {
  const std::string name = ScriptBundleName();
  const auto bundle = Bundle::FromBytes(ReadTrustedBytes(name), name);
  BundleEntries sources;
  for (const std::string& entry : bundle->Names()) sources[entry] = bundle->Read(entry);
  return sources;
}
