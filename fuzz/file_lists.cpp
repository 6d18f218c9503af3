// The lists a content server sends: each is refused or yields only names that stay in their folder.
#include "assets/update/file_lists.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace {

// Aborts where an exception might be caught below, and unlike assert it still works with NDEBUG
// defined.
void Require(bool condition) {
  if (!condition) std::abort();
}

void RequireSafe(const std::vector<ListedFile>& files) {
  for (const ListedFile& file : files) Require(IsSafeRelativePath(file.name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetLogEcho(false);
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  // Outside any try block: whatever the bytes, this reader may not throw, while the two below may
  // refuse with StorageError.
  RequireSafe(ReadDownloadRecord(xml));
  try {
    const std::vector<ListedFile> files = ReadServerList(xml);
    RequireSafe(files);
    // A list that was accepted must come back equal after being written and read again.
    Require(ReadServerList(WriteServerList(files)) == files);
  } catch (const StorageError&) {
  }
  try {
    const auto list = OptionalBundleList::Read(xml);
    RequireSafe(list.digests);
    for (const auto& asset : list.assets) {
      for (const std::string& bundle : asset.bundles) Require(IsSafeRelativePath(bundle));
    }
  } catch (const StorageError&) {
  }
  return 0;
}
