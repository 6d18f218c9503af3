// Finds the script layer's bundle on the device and vouches for it.
#pragma once

#include <string>

#include "engine/storage/bundle.h"

// As the file lists name it.
std::string ScriptBundleName();

// The sources of the downloaded bundle, or else of the packaged one. A download that does not have
// the digest which the update recorded for it is logged, deleted and passed over. Throws
// StorageError.
BundleEntries ReadScriptSources();
