// A small packaged folder that a test fills, and a resource manager over it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/loading/asset_bundle_loader.h"
#include "engine/storage/bundle.h"
#include "tests/support/temp_dir.h"

class BundleFixture : public testing::Test, public Object {
 protected:
  static constexpr double kFrame = 0.1;

  BundleFixture();

  // Names are lower case and below "assets/gameassets/", such as "ui/cell.xml".
  void Package(const std::string& asset, const std::string& bytes,
               const std::vector<std::string>& atlases_used = {});
  void PackageAtlas(const std::string& atlas, const std::vector<std::string>& sprites);
  static std::string AtlasBundle(const std::vector<std::string>& sprites);
  // Puts a file where an update would.
  static void Download(const std::string& bundle, const std::string& bytes);

  // Whole frames, with the resource tick.
  static void Step(int frames = 1);
  // Long enough for any load of a file that is on the device.
  static void Settle() { Step(3); }

  static const AssetBundleLoader& Bundles();
  static std::size_t OpenBundles() { return Bundles().RelativeFileToInfo().size(); }
  // Of a bundle such as "ui/cell"; 0 when it is closed.
  static int References(const std::string& bundle);

 private:
  void PackageBundle(const std::string& bundle, const std::string& bytes);

  TempDir folder_;
  BundleManifest::Graph graph_;
};
