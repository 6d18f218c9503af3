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

std::string SetAsideRecord() {
  return CPathManager::Instance().persistentDataPath + "/scripts_set_aside.txt";
}

bool IsSetAside(const std::string& digest) {
  const std::string record = SetAsideRecord();
  return FileExists(record) && ReadFile(record) == digest;
}

// The file is read once, so the bytes that were checked are the bytes that run.
std::string ReadTrustedBytes(const std::string& name) {
  const CPathManager& paths = CPathManager::Instance();
  if (const std::string download = paths.outerResourcesPath + "/" + name; FileExists(download)) {
    std::string bytes = ReadFile(download);
    if (!HasRecordedDigest(name, bytes)) {
      LogError("The downloaded script bundle is refused: it does not have the recorded digest");
      CFileSytem::DeleteFile(download);
    } else if (IsSetAside(Md5Hex(bytes))) {
      LogWarning("The downloaded script bundle was set aside; the packaged one runs instead");
    } else {
      return bytes;
    }
  }
  return ReadFile(paths.innerResourcesPath + "/" + name);
}

}  // namespace

std::string ScriptBundleName() {
  return "assets/gameassets/hot/scripts" + GlobalConstants::Instance().ABSuffix;
}

ScriptBundle ReadScriptBundle() {
  ScriptBundle layer{.bytes = ReadTrustedBytes(ScriptBundleName())};
  layer.digest = Md5Hex(layer.bytes);
  if (IsSetAside(layer.digest)) throw StorageError("the script bundle was set aside");
  return layer;
}

BundleEntries ScriptBundle::Unpack() const {
  const auto bundle = Bundle::FromBytes(bytes, ScriptBundleName());
  BundleEntries sources;
  std::size_t left = kMostScriptBytes;
  for (const std::string& entry : bundle->Names()) {
    std::string source = bundle->Read(entry, left);
    left -= source.size();
    sources[entry] = std::move(source);
  }
  return sources;
}

BundleEntries ReadScriptSources() { return ReadScriptBundle().Unpack(); }

void SetScriptBundleAside(const std::string& digest) {
  WriteFileAtomically(SetAsideRecord(), digest);
}
