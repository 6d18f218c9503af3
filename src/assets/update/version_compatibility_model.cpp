#include "assets/update/version_compatibility_model.h"

#include "config/global_constants.h"
#include "util/text_util.h"

namespace {

// The build of this version never asks for a newer one over a hero's icon.
constexpr char kExemptVersion[] = "99.99.99.98";

}  // namespace

bool VersionCompatibilityModel::VersionCompare(const std::string& versionCode) const {
  return !versionCode.empty() &&
         TextUtil::GetClientVersion(GlobalConstants::Instance().ClientVersion) <
             TextUtil::GetClientVersion(versionCode);
}

bool VersionCompatibilityModel::NoHaveHeroIconResources(std::string_view name) const {
  return name == "HeroIcon_common" &&
         TextUtil::GetClientVersion(GlobalConstants::Instance().ClientVersion) !=
             TextUtil::GetClientVersion(kExemptVersion);
}
