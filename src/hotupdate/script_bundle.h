// Finds the script layer's bundle on the device and vouches for it.
#pragma once

#include <string>

#include "engine/storage/bundle.h"

// As the file lists name it.
std::string ScriptBundleName();

// All the sources of a layer may unpack to no more than this.
inline constexpr std::size_t kMostScriptBytes = std::size_t{32} << 20;

// The bytes of a layer's bundle as they were checked.
struct ScriptBundle {
  std::string bytes;
  std::string digest;

  // Throws StorageError, also when the sources come to more than kMostScriptBytes.
  BundleEntries Unpack() const;
};

// The downloaded bundle, or else the packaged one. A download that does not have the digest which
// the update recorded for it is logged, deleted and passed over, and so is a bundle that was set
// aside. Throws StorageError, also when every bundle was set aside.
ScriptBundle ReadScriptBundle();
BundleEntries ReadScriptSources();

// Keeps the bundle of that digest from starting again, until one with other bytes takes its place.
void SetScriptBundleAside(const std::string& digest);
