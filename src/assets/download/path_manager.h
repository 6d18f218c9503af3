// The one place that names the folders and record files of packaged and downloaded content.
#pragma once

#include <string>

#include "engine/base/service.h"

class CPathManager {
 public:
  static CPathManager& Instance() { return Service<CPathManager>(); }

  // The paths are usable from the start.
  CPathManager();

  // Reads the folders of AppFolders anew.
  void InitPath();

  // Packaged.
  std::string innerRootDir;
  std::string innerResourcesPath;

  // Downloaded.
  std::string persistentDataPath;
  std::string outerRootDir;
  std::string outerResourcesPath;

  // Records of what was downloaded: optional bundles, bundles and tables.
  std::string localFileList;
  std::string updateInnerFileList;
  std::string updateConfigFileList;

  // Relative names, here and on the content server.
  std::string assetRootDir;
  std::string addFileList = "filelist_add.xml";
  std::string assetbundlesManifest = "assetbundles";
  std::string innerFileList = "filelist_inner.xml";
  std::string configFileList = "filelist_config.xml";
  std::string remoteConfigRootDir = "exceldata";
  std::string configSaveDir = "exceldata";

  // Optional bundles whose presence the game tests.
  std::string heroSkillIconAddPath;
  std::string giftAtlasPath;
  std::string giftTemplatePath;
  std::string heroBreakThroughAtlasPath;
  std::string heroIconAtlasPath;
  std::string heroPhotoAtlasPath;

 private:
  void FillPaths();
};
