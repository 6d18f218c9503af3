#include "assets/download/path_manager.h"

#include "config/global_constants.h"
#include "engine/base/log.h"
#include "engine/system/app_folders.h"
#include "util/run_platform_helper.h"

CPathManager::CPathManager() { FillPaths(); }

void CPathManager::InitPath() {
  FillPaths();
  LogInfo("OuterPath {0}, innerPath {1}", outerResourcesPath, innerResourcesPath);
}

void CPathManager::FillPaths() {
  const AppFolders& folders = Service<AppFolders>();
  assetRootDir = fmt::format("{0}/assetbundles", RunPlatformHelper::Platfrom);
  innerRootDir = folders.Content();
  innerResourcesPath = fmt::format("{0}/gameassets/{1}", innerRootDir, assetRootDir);
  persistentDataPath = folders.Data();
  outerRootDir = fmt::format("{0}/{1}", persistentDataPath, RunPlatformHelper::Platfrom);
  outerResourcesPath = outerRootDir + "/assetbundles";

  localFileList = outerRootDir + "/local_filelist.xml";
  updateInnerFileList = outerRootDir + "/filelist_update_inner.xml";
  updateConfigFileList = outerRootDir + "/filelist_update_config.xml";

  const auto optional_bundle = [this](std::string_view name) {
    return fmt::format("{0}/assets/gameassets_add/{1}{2}", outerResourcesPath, name,
                       GlobalConstants::Instance().ABSuffix);
  };
  heroSkillIconAddPath = optional_bundle("atlas/heroskilliconadd");
  giftAtlasPath = optional_bundle("atlas/gift");
  giftTemplatePath = optional_bundle("add/0/ui/window_gift");
  heroBreakThroughAtlasPath = optional_bundle("atlas/herobreakthroughadd");
  heroIconAtlasPath = optional_bundle("atlas/heroiconadd");
  heroPhotoAtlasPath = optional_bundle("atlas/herophotoadd");
}
