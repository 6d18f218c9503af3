// Downloaded bundles, manifests and compressed tables: each is read, or refused with StorageError.
#include "engine/storage/bundle.h"

#include "engine/base/function_ref.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/storage/deflate.h"
#include "engine/storage/files.h"

namespace {

// Only StorageError counts as a refusal. Any other exception leaves the fuzz target and ends the
// run as a failure.
void Attempt(FunctionRef<void()> read) {
  try {
    read();
  } catch (const StorageError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Attempt([&] { Inflate(bytes); });
  Attempt([&] { BundleManifest::Parse(bytes); });
  Attempt([&] {
    const auto bundle = Bundle::FromBytes(bytes);
    // Each entry has its own Attempt, so one that is refused does not keep the rest, or the
    // manifest, from being read.
    for (const std::string& name : bundle->Names()) Attempt([&] { bundle->Read(name); });
    BundleManifest::Read(*bundle);
  });
  return 0;
}
